// Three- and four-piece rectangular connectors and bends.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerThreeFourPieceRectangularConnectors(PageRegistry& /*r*/)
{
}

}  // namespace tw
