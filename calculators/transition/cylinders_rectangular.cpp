// Cylinders meeting rectangular pipes.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerCylindersMeetingRectangularPipes(PageRegistry& /*r*/)
{
}

}  // namespace tw
