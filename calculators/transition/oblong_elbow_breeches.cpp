// Oblong-side, elbow and breeches round-to-rectangle pieces.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerOblongElbowBreechesRoundToRectangle(PageRegistry& /*r*/)
{
}

}  // namespace tw
