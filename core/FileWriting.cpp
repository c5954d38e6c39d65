#include "core/FileWriting.h"

#include <QSaveFile>

namespace FileWriting {

bool WriteWholeFile(const QString &filePath, const QByteArray &bytes)
{
    QSaveFile file(filePath);
    // Unbuffered, so that every byte reaches the file system in write() and a full
    // disk shows there. A buffered write of a small file would only fill Qt's buffer:
    // its failure comes up in commit(), which Qt 6.4 does not see, and the empty or
    // cut-short temporary file would replace the old one. The flush is checked too,
    // in case anything is still held back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.flush() || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace FileWriting
