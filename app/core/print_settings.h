// The program's one print-settings record, held through one global owner.
// Start-up makes it, every printed report replaces it with the record its
// data source hands out, and the end of the program releases it.
#pragma once

#include <cstdint>
#include <memory>

namespace tw {

struct PrintSettings {
    std::int32_t setting1 = 0;
    std::int32_t setting2 = 0;
    std::int32_t setting3 = 0;
    std::int32_t setting4 = 0;
    std::int32_t setting5 = 0;
    std::int32_t setting6 = 0;
    std::int32_t setting7 = 0;
    std::int32_t setting8 = 0;
    std::int32_t setting9 = 0;
    std::int32_t setting10 = 0;
    unsigned char* setting11 = nullptr;  // block owned by the record, or none
    std::int32_t setting12 = 0;
    std::int32_t setting13 = 0;
    std::int32_t setting14 = 0;
    std::int32_t setting15 = 0;
    std::int32_t setting16 = 0;
    std::int32_t setting17 = 0;
    std::int32_t setting18 = 0;
    std::int32_t setting19 = 0;
};

// The release function of a record: its setting11 block first, then the record.
struct PrintSettingsRelease {
    void operator()(PrintSettings* record) const;
};
// A record and its owner: whoever holds one releases it, once.
using PrintSettingsRecord = std::unique_ptr<PrintSettings, PrintSettingsRelease>;

// A new record with the given field values (setting11 as given: a block the
// record owns from then on, or none).
PrintSettingsRecord makePrintSettings(const PrintSettings& values = {});

// The program's record (empty before start-up and after exit); each report
// replaces the record it holds.
PrintSettingsRecord& programPrintSettings();
PrintSettings* currentPrintSettings();

// Makes the first record and holds it as the program's record.
void initPrintSettings();
// Releases the program's record. Running it again after the release does
// nothing.
void freePrintSettings();
// Seven plain stores into `record`.
void setReportPageSetup(PrintSettings& record, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                        std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7);

// Bookkeeping for tests: records made and released since the process began.
long printSettingsCreated();
long printSettingsReleased();

}  // namespace tw
