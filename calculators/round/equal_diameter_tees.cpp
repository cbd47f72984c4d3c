// Equal-diameter tees: group 4.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerEqualDiameterTees(PageRegistry& /*r*/)
{
}

}  // namespace tw
