#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reading input files for the passage readers (cloze documents, sample documents,
// old documents, plain-text passages, word lists).
namespace FileReading {

enum class Status {
    Ok,
    OpenFailed, // missing, unreadable, or not a regular file
    TooLarge    // larger than the reader's limit; nothing is kept
};

// Opens the file for reading when it is a regular file (symbolic links are followed):
// a folder, a named pipe or a device counts as a file that cannot be opened, so a
// reader never blocks on a pipe or reads endlessly from a device.
Status OpenRegularFile(const QString &filePath, QFile &file);

// Appends the next `count` bytes of the open file to `bytes`, read in pieces. False,
// with `bytes` left empty, when the file ends before them, reading fails or memory
// runs out.
bool ReadMore(QFile &file, qint64 count, QByteArray &bytes);

// Reads the whole file into `bytes`. Only regular files are read (OpenRegularFile).
// With maxBytes >= 0, a file larger than that is refused before anything is read, and
// one that turns out larger while it is read (it grew, or its size was not told) is
// refused there. On any failure `bytes` is left empty.
Status ReadWholeFile(const QString &filePath, QByteArray &bytes, qint64 maxBytes = -1);

} // namespace FileReading
