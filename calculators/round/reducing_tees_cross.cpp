// Reducing oblique/offset tee and cross: group 4 pages 15-16.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerReducingTeesAndCross(PageRegistry& /*r*/)
{
}

}  // namespace tw
