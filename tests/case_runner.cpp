// Test tool: reads cases from standard input, one per line, TAB-separated:
//   group, item, calculate-button index, then the page's input texts in
//   screen order (missing texts are empty);
// prints each case's result lines in order, then one empty line.
#include <iostream>
#include <string>
#include <vector>

#include "calculators/pages.h"
#include "numeric.h"
#include "registry.h"

int main()
{
    std::ios::sync_with_stdio(false);
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    const tw::PageRegistry& reg = tw::PageRegistry::instance();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        while (fields.size() < 3)
            fields.emplace_back();
        const int group = tw::trunc32(tw::textToNumber(fields[0]));
        const int item = tw::trunc32(tw::textToNumber(fields[1]));
        const int button = tw::trunc32(tw::textToNumber(fields[2]));
        const std::vector<std::string> inputs(fields.begin() + 3, fields.end());
        for (const std::string& out : reg.run(group, item, button, inputs))
            std::cout << out << '\n';
        std::cout << '\n';
    }
    return 0;
}
