#include "core/PictureFiles.h"

#include "core/JpegCodec.h"

#include <QFileInfo>
#include <QImageReader>

namespace PictureFiles {

QImage Read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > JpegCodec::kMaxPixels)
        return QImage();
    return reader.read();
}

} // namespace PictureFiles
