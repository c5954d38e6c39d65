#pragma once

#include <QString>

// The export commands of the File menu: they own the dialogs and messages around
// the text and web-page writers (export/), the file itself and the last folder.
// App::ExportFile (the text exports) is defined with them.
namespace ExportCommands {
void ExportCustomList();
} // namespace ExportCommands

namespace Globals {
// The web-page export of "Passage", "Passage Wordlist" or "Answers": asks for the
// file in a save dialog, writes the page under the chosen name's heading and reports
// a file that could not be written. A cancelled dialog changes nothing.
void clozesavehtmlstat(const QString &kind);
} // namespace Globals
