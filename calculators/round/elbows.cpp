// Elbows: group 1 pages 0-3.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerElbows(PageRegistry& /*r*/)
{
}

}  // namespace tw
