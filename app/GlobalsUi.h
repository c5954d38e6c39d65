#pragma once

#include <QString>

class QWidget;

// Shared functions of the Globals module that need the user interface: the one-button
// message, the user's language, the picture chooser and the Window menu.
namespace Globals {

// A modal message with one OK button: the message, then the explanation below it
// (when not empty). The third text is accepted and not shown.
void MessageOK(const QString &message, const QString &explanation, const QString &unused = QString());

// The language code of the user's locale: the identifier up to its first "@"; kept
// whole when it begins with "zh_CN", "zh-Hans", "zh_TW", "zh-Hant", "zh" or "pt_BR";
// otherwise its part before "_" (de_DE gives "de").
QString FindLocale();
// The same rule for a given locale identifier.
QString FindLocaleOf(const QString &identifier);

// The picture chooser: a chosen JPEG or PNG picture becomes the document picture
// and the left worksheet picture, and the main toolbar's picture button reads
// "Show Image" and is enabled. A cancelled dialog or an unreadable file changes nothing.
void Loadgraphic();

// Adds (add true) an entry titled with the window's title to the Window menu, or
// removes the first entry after entry 0 whose text equals the title (ignoring case).
void UpdateWindowsMenu(bool add, QWidget *window);

} // namespace Globals
