// The core tests' entry: the program's registry holds every calculator's
// pages, as the program's start-up fills it.
#include <gtest/gtest.h>

#include "calculators/pages.h"
#include "registry.h"

int main(int argc, char** argv)
{
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
