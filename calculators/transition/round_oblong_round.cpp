// Round and oblong round-to-round connectors.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerRoundOblongRoundToRound(PageRegistry& /*r*/)
{
}

}  // namespace tw
