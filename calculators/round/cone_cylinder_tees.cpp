// Cone and cylinder tees: group 4.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerConeCylinderTees(PageRegistry& /*r*/)
{
}

}  // namespace tw
