// Oblique and side round-to-rectangle connectors.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerObliqueSideRoundToRectangle(PageRegistry& /*r*/)
{
}

}  // namespace tw
