#include "core/FileReading.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace FileReading {

Status ReadWholeFile(const QString &filePath, QByteArray &bytes, qint64 maxBytes)
{
    bytes.clear();
    // Checked before opening: opening a named pipe for reading would wait for a writer.
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile())
        return Status::OpenFailed;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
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
            QByteArray piece(64 * 1024, Qt::Uninitialized);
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
