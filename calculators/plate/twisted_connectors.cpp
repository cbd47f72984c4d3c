// Twisted and right-angle square connectors, funnel.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerTwistedRightAngleConnectors(PageRegistry& /*r*/)
{
}

}  // namespace tw
