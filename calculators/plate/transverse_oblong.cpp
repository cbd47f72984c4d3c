// Transverse arched and oblong bends and tees.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerTransverseArchedOblong(PageRegistry& /*r*/)
{
}

}  // namespace tw
