// Y tees and the cone-branch cross: group 4.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerYTeesAndConeBranchCross(PageRegistry& /*r*/)
{
}

}  // namespace tw
