#include "core/FileReading.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace FileReading {

namespace {

constexpr qint64 kPieceBytes = 64 * 1024;

} // namespace

Status OpenRegularFile(const QString &filePath, QFile &file)
{
    // Checked before opening: opening a named pipe for reading would wait for a writer.
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile())
        return Status::OpenFailed;
    file.setFileName(filePath);
    return file.open(QIODevice::ReadOnly) ? Status::Ok : Status::OpenFailed;
}

bool ReadMore(QFile &file, qint64 count, QByteArray &bytes)
{
    try {
        const qsizetype at = bytes.size();
        bytes.resize(at + count);
        // In pieces: one read of hundreds of megabytes gives no sign of trouble
        // until it is over.
        for (qint64 done = 0; done < count;) {
            const qint64 n = file.read(bytes.data() + at + done, std::min(kPieceBytes, count - done));
            if (n <= 0) {
                bytes = QByteArray();
                return false;
            }
            done += n;
        }
    } catch (const std::bad_alloc &) {
        bytes = QByteArray();
        return false;
    }
    return true;
}

Status ReadWholeFile(const QString &filePath, QByteArray &bytes, qint64 maxBytes)
{
    bytes.clear();
    QFile file;
    if (OpenRegularFile(filePath, file) != Status::Ok)
        return Status::OpenFailed;
    if (maxBytes >= 0 && file.size() > maxBytes)
        return Status::TooLarge;
    try {
        if (maxBytes < 0) {
            bytes = file.readAll();
        } else {
            // Read in pieces up to the limit: a file that grew since its size was
            // checked, or one whose size says nothing (as in /proc), is refused as
            // soon as it passes the limit, never read to its end.
            bytes.reserve(file.size());
            QByteArray piece(kPieceBytes, Qt::Uninitialized);
            for (;;) {
                const qint64 n = file.read(piece.data(), piece.size());
                if (n <= 0)
                    break;
                if (bytes.size() + n > maxBytes) {
                    bytes = QByteArray();
                    return Status::TooLarge;
                }
                bytes.append(piece.constData(), n);
            }
        }
    } catch (const std::bad_alloc &) {
        bytes = QByteArray();
        return Status::OpenFailed;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes = QByteArray();
        return Status::OpenFailed;
    }
    return Status::Ok;
}

} // namespace FileReading
