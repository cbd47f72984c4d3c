#include "print_settings.h"

namespace tw {

namespace {
PrintSettings* gPrintSettings = nullptr;
long gCreated = 0;
long gReleased = 0;
}  // namespace

PrintSettings* currentPrintSettings() { return gPrintSettings; }

long printSettingsCreated() { return gCreated; }
long printSettingsReleased() { return gReleased; }
void notePrintSettingsCreated() { ++gCreated; }

void releasePrintSettings(PrintSettings* record)
{
    if (!record)
        return;
    delete[] record->setting11;
    record->setting11 = nullptr;
    delete record;
    ++gReleased;
}

void initPrintSettings()
{
    if (gPrintSettings)
        releasePrintSettings(gPrintSettings);
    gPrintSettings = new PrintSettings{};
    notePrintSettingsCreated();
}

void freePrintSettings()
{
    PrintSettings* held = gPrintSettings;
    gPrintSettings = nullptr;
    releasePrintSettings(held);
}

void replacePrintSettings(PrintSettings* next)
{
    PrintSettings* old = gPrintSettings;
    gPrintSettings = next;
    if (old != next)
        releasePrintSettings(old);
}

void setReportPageSetup(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                        std::int32_t a5, std::int32_t a6, std::int32_t a7)
{
    PrintSettings* p = gPrintSettings;
    if (!p)
        return;
    p->setting2 = a1;
    p->setting1 = a2;
    p->setting3 = a3;
    p->setting5 = a4;
    p->setting4 = a5;
    p->setting6 = a6;
    p->setting19 = a7;
}

}  // namespace tw
