/*
 * Gives the resource folder: the one setOverride last stored when it is not empty, else
 * share/oblenta beside the executable's folder; filePath appends a name after a slash.
 */
#include "core/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

namespace ResourceFolder {

QString path()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/oblenta"));
}

QString filePath(const QString &name)
{
    return path() + QLatin1Char('/') + name;
}

void setOverride(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace ResourceFolder
