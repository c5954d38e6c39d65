#pragma once

#include <QString>

// The program's resource folder (sample documents, manuals): "share/oblenta" beside
// the folder that holds the executable, both in the build tree and when installed.
namespace ResourceFolder {

QString path();
QString filePath(const QString &name);
// Tests may point the program at another folder; an empty text restores the default.
void setOverride(const QString &folder);

} // namespace ResourceFolder
