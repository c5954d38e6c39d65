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
        bytes = file.readAll();
    } catch (const std::bad_alloc &) {
        bytes = QByteArray();
        return Status::OpenFailed;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return Status::OpenFailed;
    }
    return Status::Ok;
}

} // namespace FileReading
