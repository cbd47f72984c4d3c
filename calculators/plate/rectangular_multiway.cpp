// Rectangular multi-way pipes.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerRectangularMultiWayPipes(PageRegistry& /*r*/)
{
}

}  // namespace tw
