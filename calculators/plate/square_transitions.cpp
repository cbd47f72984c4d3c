// Oblique and reorienting square transitions.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerObliqueReorientingTransitions(PageRegistry& /*r*/)
{
}

}  // namespace tw
