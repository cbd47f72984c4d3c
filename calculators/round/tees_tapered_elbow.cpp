// Tees and the tapered elbow: group 1 pages 4-8.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerTeesAndTaperedElbow(PageRegistry& /*r*/)
{
}

}  // namespace tw
