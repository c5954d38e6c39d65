#pragma once

#include <QByteArray>
#include <QString>

// Writing a whole output file: every file the program writes (documents, word lists,
// exports, the text editor's files, the preferences) goes through here.
namespace FileWriting {

// Writes `bytes` as the whole file through QSaveFile: a file of that name is replaced
// only once every byte is written, and a failed write leaves any old file as it was
// and no partial file behind, a full disk included. False when creating, writing or
// committing failed.
bool WriteWholeFile(const QString &filePath, const QByteArray &bytes);

} // namespace FileWriting
