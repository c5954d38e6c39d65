#pragma once

#include <QByteArray>
#include <QString>

// Writing a whole output file for the core writers (cloze documents, word lists).
namespace FileWriting {

// Writes `bytes` as the whole file through QSaveFile: a file of that name is replaced
// only once every byte is written, and a failed write leaves any old file as it was
// and no partial file behind. False when creating, writing or committing failed.
bool WriteWholeFile(const QString &filePath, const QByteArray &bytes);

} // namespace FileWriting
