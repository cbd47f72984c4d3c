// libFuzzer target: every page's calculation, pressed with the texts the
// bytes describe (see page_case.h). A check that fails aborts with the case.
#include <cstdio>
#include <cstdlib>

#include "calculators/pages.h"
#include "page_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tw::PageRegistry& registry = tw::PageRegistry::instance();
    const tw::fuzz::PageCase c = tw::fuzz::decodePageCase(data, size, registry);
    const std::string fault = tw::fuzz::checkPageCase(c, registry);
    if (!fault.empty()) {
        std::fprintf(stderr, "page check failed: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
