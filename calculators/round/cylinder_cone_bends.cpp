// Cylinder and cone bends: group 4 pages 0-4.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

void registerCylinderConeBends(PageRegistry& /*r*/)
{
}

}  // namespace tw
