// Helicoids and helical pipes.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerHelicoidsHelicalPipes(PageRegistry& /*r*/)
{
}

}  // namespace tw
