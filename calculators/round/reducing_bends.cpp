// Three-piece reducing bends: group 4 pages 5-6.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerThreePieceReducingBends(PageRegistry& /*r*/)
{
}

}  // namespace tw
