// Rounded-corner connectors and arched bends.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerRoundedCornerArchedBends(PageRegistry& /*r*/)
{
}

}  // namespace tw
