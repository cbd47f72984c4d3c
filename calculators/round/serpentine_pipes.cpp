// Serpentine pipes: group 5 pages 0-2.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerSerpentinePipes(PageRegistry& /*r*/)
{
}

}  // namespace tw
