// Rectangular bends and funnels.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerRectangularBendsAndFunnels(PageRegistry& /*r*/)
{
}

}  // namespace tw
