#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole input file for the passage readers (cloze documents, sample
// documents, old documents, plain-text passages).
namespace FileReading {

enum class Status {
    Ok,
    OpenFailed, // missing, unreadable, or not a regular file
    TooLarge    // larger than the reader's limit; nothing is kept
};

// Reads the whole file into `bytes`. Only regular files are read (symbolic links are
// followed): a folder, a named pipe or a device counts as a file that cannot be
// opened, so a reader never blocks on a pipe or reads endlessly from a device. With
// maxBytes >= 0, a file larger than that is refused before anything is read, and one
// that turns out larger while it is read (it grew, or its size was not told) is
// refused there. On any failure `bytes` is left empty.
Status ReadWholeFile(const QString &filePath, QByteArray &bytes, qint64 maxBytes = -1);

} // namespace FileReading
