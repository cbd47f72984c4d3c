/*
 * Bounds-checked lookup; the static fallback keeps the returned reference valid.
 */
#include "calculation.h"

namespace tw {

const std::string& Inputs::text(std::size_t i) const
{
    static const std::string empty;
    return i < texts_.size() ? texts_[i] : empty;
}

}  // namespace tw
