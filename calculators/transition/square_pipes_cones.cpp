// Square pipes meeting cones and cylinders.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerSquarePipesMeetingConesCylinders(PageRegistry& /*r*/)
{
}

}  // namespace tw
