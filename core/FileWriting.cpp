#include "core/FileWriting.h"

#include <QSaveFile>

namespace FileWriting {

bool WriteWholeFile(const QString &filePath, const QByteArray &bytes)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace FileWriting
