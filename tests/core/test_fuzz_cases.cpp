// The fuzzer's seed corpus and every recorded finding, replayed through the
// same checks the fuzzer makes (and under the sanitizer build as well).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "fuzz/page_case.h"

using namespace tw;

namespace {

// Lists the regular files directly inside dir, a folder under TARNWICK_FUZZ_DIR, in no fixed
// order. A missing folder throws and so fails the calling test, while an empty one gives an empty
// list.
std::vector<std::filesystem::path> caseFiles(const char* dir)
{
    std::vector<std::filesystem::path> files;
    // Markdown files are skipped so that they are not decoded as cases.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TARNWICK_FUZZ_DIR) / dir))
        if (e.is_regular_file() && e.path().extension() != ".md")
            files.push_back(e.path());
    return files;
}

// Binary mode keeps every byte as stored; a file that cannot be opened gives an empty vector, not
// an error.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzCases, RecordedFindingsStayMended)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (const auto& file : caseFiles("regressions")) {
        const auto bytes = bytesOf(file);
        const fuzz::PageCase c = fuzz::decodePageCase(bytes.data(), bytes.size(), reg);
        EXPECT_EQ(fuzz::checkPageCase(c, reg), "") << file.filename();
    }
}

TEST(FuzzCases, SeedsCoverEveryPageWithAnOrdinaryMember)
{
    const PageRegistry& reg = PageRegistry::instance();
    // Holds addresses, so the final lookup relies on decoded cases pointing at the registry's own
    // descriptors, not at copies.
    std::set<const PageDescriptor*> seeded;
    for (const auto& file : caseFiles("corpus")) {
        const auto bytes = bytesOf(file);
        const fuzz::PageCase c = fuzz::decodePageCase(bytes.data(), bytes.size(), reg);
        EXPECT_EQ(fuzz::checkPageCase(c, reg), "") << file.filename();
        // Fatal, because the lines below dereference c.page; one such seed ends the whole test.
        ASSERT_NE(c.page, nullptr);
        EXPECT_EQ(c.texts.size(), c.page->inputs.size()) << file.filename();
        EXPECT_FALSE(reg.run(static_cast<int>(c.page->group), c.page->item, c.button, c.texts).empty())
            << file.filename();
        seeded.insert(c.page);
    }
    for (const PageDescriptor& p : reg.pages()) {
        // Only implemented pages must have a seed.
        if (p.implemented()) {
            EXPECT_TRUE(seeded.count(&p)) << "no seed for " << p.caption << " (run fuzz_seeds fuzz/corpus)";
        }
    }
}
