/*
 * Keeps the program's print-settings record in one global owner and counts records made and
 * released. Replacing or resetting the owner runs the release function on the old record.
 */
#include "print_settings.h"

namespace tw {

namespace {
long gCreated = 0;
long gReleased = 0;
// Constant-initialised, so it outlives every exit handler the program
// arranges (the release at exit among them).
constinit PrintSettingsRecord gProgramRecord;
}  // namespace

void PrintSettingsRelease::operator()(PrintSettings* record) const
{
    // The block is reached through the record, so it goes first; delete[] accepts null.
    delete[] record->setting11;
    delete record;
    ++gReleased;
}

PrintSettingsRecord makePrintSettings(const PrintSettings& values)
{
    // The copy is shallow: one setting11 block must not go into two records.
    PrintSettingsRecord record(new PrintSettings(values));
    ++gCreated;
    return record;
}

PrintSettingsRecord& programPrintSettings() { return gProgramRecord; }

PrintSettings* currentPrintSettings() { return programPrintSettings().get(); }

long printSettingsCreated() { return gCreated; }
long printSettingsReleased() { return gReleased; }

void initPrintSettings() { programPrintSettings() = makePrintSettings(); }

void freePrintSettings() { programPrintSettings().reset(); }

void setReportPageSetup(PrintSettings& record, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                        std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7)
{
    // Arguments cross the field numbering: a1 fills setting2, a2 setting1, a4 setting5 and a5
    // setting4.
    record.setting2 = a1;
    record.setting1 = a2;
    record.setting3 = a3;
    record.setting5 = a4;
    record.setting4 = a5;
    record.setting6 = a6;
    record.setting19 = a7;
}

}  // namespace tw
