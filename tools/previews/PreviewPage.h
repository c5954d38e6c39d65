#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// Stand-in pages for the layout editor's sample: one worksheet page per language,
// worksheet style and picture layout, drawn at build time into the picture
// catalogue. drawPage() is the one place that knows how a page looks; swapping in
// the real worksheet renderer means replacing its body.
namespace PreviewPage {

// The catalogue's language words, in the order the pictures are named.
const QStringList &languages();   // "English", "French", "German", "Spanish"

// "Preview" + language + ("Pic" when withPicture) + (styleCode + 1).
QString pictureName(const QString &language, int styleCode, bool withPicture);

// Draws the page of this language (one of languages()), worksheet style code (0 to 12)
// and picture layout (false: no picture; true: a picture at the left of the first
// lines) over the rectangle (0, 0, size).
void drawPage(QPainter &painter, const QSize &size, const QString &language, int styleCode,
              bool withPicture);

// drawPage() into a new opaque picture of the given size.
QImage renderPage(const QSize &size, const QString &language, int styleCode, bool withPicture);

} // namespace PreviewPage
