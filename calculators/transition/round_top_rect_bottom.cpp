// Round-top rectangle-bottom connectors.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerRoundTopRectangleBottom(PageRegistry& /*r*/)
{
}

}  // namespace tw
