#pragma once

#include <QByteArray>
#include <QFile>

#include <ctime>

// Measures of the work a step did that do not move when the machine is busy with
// other work, for tests that guard against runaway work: processor time (of the
// calling thread, or of the whole program when helper threads do the work) and the
// bytes the program read. Bounds on them sit far from both the healthy and the faulty
// cost. The wall clock is never used: on a shared machine it measures the load.
namespace WorkMeasures {

// Processor time used by the calling thread so far, in seconds.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Processor time used by every thread of the program so far, in seconds.
inline double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The bytes the program has read so far through the system's read calls (the
// "rchar" of /proc/self/io), files and pipes alike; -1 where the system does not say.
inline qint64 BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar:");
    if (at < 0)
        return -1;
    const qsizetype end = text.indexOf('\n', at);
    bool ok = false;
    const qint64 bytes = text.mid(at + 6, end < 0 ? -1 : end - at - 6).trimmed().toLongLong(&ok);
    return ok ? bytes : -1;
}

} // namespace WorkMeasures
