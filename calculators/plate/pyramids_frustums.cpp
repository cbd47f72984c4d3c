// Pyramids and frustums.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerPyramidsAndFrustums(PageRegistry& /*r*/)
{
}

}  // namespace tw
