#include "core/PictureFiles.h"

#include "core/JpegCodec.h"

#include <QFileInfo>
#include <QImageReader>

namespace PictureFiles {

namespace {

QImage readChecked(QImageReader &reader)
{
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > JpegCodec::kMaxPixels)
        return QImage();
    return reader.read();
}

} // namespace

QImage Read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    return readChecked(reader);
}

QImage Read(QIODevice *device)
{
    if (!device)
        return QImage();
    QImageReader reader(device);
    return readChecked(reader);
}

} // namespace PictureFiles
