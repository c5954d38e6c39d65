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
// "Show Image" and is enabled; the document is marked modified, since the picture is
// saved in it. A cancelled dialog changes nothing; a file that gives no picture
// changes nothing either and is reported with the reason. True when a picture was
// taken, so the caller can show it.
bool Loadgraphic();

// The folder a file dialog of the File menu opens in: the folder of the last file
// chosen, else the user's documents folder.
QString DialogStartFolder();

// Adds (add true) an entry titled with the window's title to the Window menu, or
// removes the first entry after entry 0 whose text equals the title (ignoring case).
void UpdateWindowsMenu(bool add, QWidget *window);

// What choosing the Window-menu entry at `index` does: "Main Cloze Window" brings the
// main window to the front (and gives true); any other entry brings the first open
// window whose title equals the entry's text, ignoring case, to the front, restoring
// it when it is minimised. Nothing happens when no open window carries the title.
bool ChooseWindowsMenuEntry(int index);

} // namespace Globals
