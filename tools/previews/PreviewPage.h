#pragma once

#include "core/ClozeDataClass.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The pages of the layout editor's sample: page 1 of each language's sample document
// printed by the worksheet renderer in each worksheet style, without and with the
// document's picture at the left, at the size of a preview picture. The program's own
// renderer draws them, so when the worksheet changes the previews follow.
namespace PreviewPage {

// The catalogue's language words, in the order the pictures are named.
const QStringList &languages();   // "English", "French", "German", "Spanish"

// "Preview" + language + ("Pic" when withPicture) + (styleCode + 1).
QString pictureName(const QString &language, int styleCode, bool withPicture);

// The language code the program uses for a catalogue language word ("en", "fr",
// "de", "es"), as Globals::FindLocale would give it.
QString languageCode(const QString &language);

// A sample document as the renderer needs it.
struct Sample
{
    ClozeDataClass passage;
    QImage picture;
};

// Reads the sample document of a language from the folder the sample documents were
// written to. False, with a reason in `error`, when it cannot be read.
bool loadSample(const QString &folder, const QString &language, Sample &sample, QString *error);

// Page 1 of the sample printed in this worksheet style (0 to 12), with the document's
// picture at the left of the first lines when withPicture: a Letter page scaled into
// `size` within a narrow white edge. The worksheet texts are the style's defaults in the sample's language, in the
// text formats of a new installation; the page carries no border, since the sample
// page draws the frame of the user's border setting over it.
QImage renderPage(const QSize &size, const Sample &sample, const QString &language, int styleCode,
                  bool withPicture);

} // namespace PreviewPage
