// The program's one print-settings record, held through one global pointer.
// Start-up makes it, every printed report replaces it with the record its
// data source hands out, and the end of the program releases it.
#pragma once

#include <cstdint>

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

// The record the global pointer holds (nullptr before start-up / after exit).
PrintSettings* currentPrintSettings();

// Allocates the first record and stores it in the global pointer.
void initPrintSettings();
// Releases the current record's setting11 block, then the record. Running it
// again after the release does nothing.
void freePrintSettings();
// Releases the held record (block first) and holds `next` instead; the
// program owns `next` from then on.
void replacePrintSettings(PrintSettings* next);
// Seven plain stores into the held record.
void setReportPageSetup(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                        std::int32_t a5, std::int32_t a6, std::int32_t a7);

// Releases a record that is not (or no longer) held: block first.
void releasePrintSettings(PrintSettings* record);

// Bookkeeping for tests: records made and released since the process began.
long printSettingsCreated();
long printSettingsReleased();
void notePrintSettingsCreated();

}  // namespace tw
