// Side, oblique, rounded-square and saddle round-to-round connectors.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerSideObliqueSaddleRoundToRound(PageRegistry& /*r*/)
{
}

}  // namespace tw
