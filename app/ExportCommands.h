#pragma once

#include <QString>

// The export commands of the File menu: they own the dialogs and messages around
// the text and web-page writers.
namespace ExportCommands {
void ExportCustomList();
} // namespace ExportCommands

namespace Globals {
// The web-page export of "Passage", "Passage Wordlist" or "Answers".
void clozesavehtmlstat(const QString &kind);
} // namespace Globals
