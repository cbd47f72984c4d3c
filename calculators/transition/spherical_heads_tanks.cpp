// Spherical heads and tanks.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerSphericalHeadsTanks(PageRegistry& /*r*/)
{
}

}  // namespace tw
