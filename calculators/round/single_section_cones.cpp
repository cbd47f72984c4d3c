// Single-section cones: group 0 pages 3-6.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerSingleSectionCones(PageRegistry& /*r*/)
{
}

}  // namespace tw
