// Gusset tees: group 4.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerGussetTees(PageRegistry& /*r*/)
{
}

}  // namespace tw
