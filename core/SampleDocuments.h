#pragma once

#include "core/ClozeDataClass.h"
#include "core/PrintDataClass.h"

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

// The first steps of the start-up's sample loading (App::LoadSampleCloze): replaces
// Globals::SamplePrintData and then Globals::PrintData with new objects holding the
// placeholder texts of the locale's language, and gives the path of that language's
// sample document in the resource folder, or an empty text when it is missing. The
// caller reads the document with App::LoadClozeSIT, which reports its own failures.
QString PrepareSample(const QString &localeCode);

} // namespace SampleDocuments
