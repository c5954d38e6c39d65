#pragma once

#include <QString>

// Entry points of the text and web-page exports. The writers are not part of this
// version yet: each entry point says so, and the command that called it shows the
// text to the user.
namespace ExportEntryPoints {

// True when the text and web-page writers are built into this version.
bool Available();
// What to tell the user when an export of that kind was chosen and the writers are
// not available.
QString NotAvailableMessage(const QString &kind);

} // namespace ExportEntryPoints
