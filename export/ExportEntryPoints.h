#pragma once

#include <QString>

// Entry points of exports that are not part of this version yet: the command that
// was chosen shows the user this text.
namespace ExportEntryPoints {

// What to tell the user when an export of that kind was chosen and it is not
// available.
QString NotAvailableMessage(const QString &kind);

} // namespace ExportEntryPoints
