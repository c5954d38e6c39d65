#include "core/Globals.h"

namespace Globals {

std::shared_ptr<ClozeDataClass> ClozeData;
std::shared_ptr<ClozeDataClass> SampleClozeData;
std::shared_ptr<ClozeDataClass> ReadabilityClozeData;
std::shared_ptr<PrintDataClass> PrintData;
std::shared_ptr<PrintDataClass> SamplePrintData;

QImage ClipArt;
QString lastdir;
bool EditingCustomList = false;
bool UseDefaultInstructions = false;
bool printborder = false;
bool numwords = false;
int64_t toolbarthemetype = 0;

std::array<QString, 3> TextFont;
std::array<int64_t, 3> TextSize{0, 0, 0};
std::array<bool, 3> TextBold{false, false, false};
std::array<bool, 3> TextItalic{false, false, false};
std::array<bool, 3> TextUnderline{false, false, false};
int64_t TextTabCount = 0;

void CreatePassageObjects()
{
    if (!ClozeData)
        ClozeData = std::make_shared<ClozeDataClass>();
    if (!SampleClozeData)
        SampleClozeData = std::make_shared<ClozeDataClass>();
    if (!ReadabilityClozeData)
        ReadabilityClozeData = std::make_shared<ClozeDataClass>();
}

} // namespace Globals
