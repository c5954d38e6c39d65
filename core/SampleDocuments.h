#pragma once

#include "core/ClozeDataClass.h"
#include "core/CoreResult.h"
#include "core/PrintDataClass.h"

#include <QImage>
#include <QString>

// The sample documents (one retelling of Goldilocks and the Three Bears per
// language, in the resource folder) and the placeholder worksheet texts.
namespace SampleDocuments {

// The language chosen for a locale code (as Globals::FindLocale gives it): "ES",
// "FR" or "DE" after upper-casing; every other code, the empty one included, gives
// "EN".
QString LanguageFor(const QString &localeCode);

// "Goldy3BearsES.clz", "Goldy3BearsFR.clz", "Goldy3BearsDE.clz" or "Goldy3Bears.clz".
QString SampleFileName(const QString &language);

// Sets AuthorText, InstructionText, TitleText and SecTitleText to the placeholder
// texts of the language ("ES", "FR", "DE", anything else English).
void FillPlaceholderTexts(PrintDataClass &texts, const QString &language);

// Exact message text when the sample file is missing.
QString MissingMessage(); // "Could not find the sample cloze file."

struct SampleResult : CoreResult
{
    // True when the wrapper must set Printing::LeftImage to `leftImage` (null =
    // none): after a successful read only.
    bool setLeftImage = false;
    QImage leftImage;
};

// App::LoadSampleCloze is a thin wrapper of this, with localeCode =
// Globals::FindLocale(). It:
//   1. replaces Globals::SamplePrintData and then Globals::PrintData with new
//      objects holding the language's placeholder texts;
//   2. reads the language's sample file from the resource folder
//      (ResourceFolder::filePath) into Globals::SampleClozeData (which must exist)
//      with ClozeDocument::LoadClozeSIT.
// After the call the wrapper does:
//   - when result.setLeftImage: Printing::LeftImage = result.leftImage;
//   - when result.message is not empty: show it with result.styleCode
//     (missing file: "Could not find the sample cloze file." with 32; unreadable,
//     foreign or damaged file: the document reader's messages with 16).
// Globals::ClipArt, Globals::ClozeData, ClozeModified and the toolbar are never
// touched.
SampleResult LoadSampleCloze(const QString &localeCode);

} // namespace SampleDocuments
