#pragma once

#include <QFile>

// The peak memory of the test process, to show what a reader kept of a file: reset
// it, read, then see how far it rose.
namespace PeakMemory {

// Starts measuring afresh; false when the system does not allow it.
inline bool Reset()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The most memory the process has held since the last reset (VmHWM), in kB; 0 when
// it cannot be told.
inline qint64 Kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace PeakMemory
