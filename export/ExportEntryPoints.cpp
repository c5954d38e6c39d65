/*
 * Builds the one sentence that a chosen but unavailable export shows, naming its kind.
 */
#include "export/ExportEntryPoints.h"

namespace ExportEntryPoints {

QString NotAvailableMessage(const QString &kind)
{
    return QStringLiteral("Exporting the ") + kind
        + QStringLiteral(" is not available in this version of Oblenta.");
}

} // namespace ExportEntryPoints
