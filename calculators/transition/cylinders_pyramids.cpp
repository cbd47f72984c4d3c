// Cylinders meeting pyramids and cones.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerCylindersMeetingPyramidsCones(PageRegistry& /*r*/)
{
}

}  // namespace tw
