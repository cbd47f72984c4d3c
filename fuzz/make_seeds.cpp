// Writes the seed corpus: one file per page, an ordinary member pressed with
// the page's first button, named g<group>_<item>. Usage: fuzz_seeds <dir>.
#include <cstdio>
#include <fstream>
#include <string>

#include "calculators/pages.h"
#include "page_case.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    const tw::PageRegistry& registry = tw::PageRegistry::instance();
    for (const tw::PageDescriptor& p : registry.pages()) {
        if (!p.implemented())
            continue;
        const auto bytes = tw::fuzz::seedBytes(p, registry);
        const std::string path = std::string(argv[1]) + "/g" + std::to_string(static_cast<int>(p.group)) + "_" +
                                 std::to_string(p.item);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return 1;
    }
    return 0;
}
