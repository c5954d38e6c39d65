#include "core/PictureFiles.h"

#include "core/JpegCodec.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

namespace PictureFiles {

namespace {

// byteCount: the size of the file or of the bytes in memory.
QImage readChecked(QImageReader &reader, qint64 byteCount)
{
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || pixels > JpegCodec::kMaxPixels)
        return QImage();
    // A JPEG file that is cut short or damaged is decoded to its full declared size,
    // the missing part made up: its declared size must be one that its bytes can hold,
    // as for the document picture, or a small file could take seconds and a hundred
    // megabytes.
    if (reader.format() == "jpeg" && pixels > byteCount * JpegCodec::kMaxPixelsPerByte)
        return QImage();
    return reader.read();
}

} // namespace

QImage Read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    return readChecked(reader, QFileInfo(path).size());
}

QImage Read(QIODevice *device)
{
    if (!device)
        return QImage();
    QImageReader reader(device);
    return readChecked(reader, device->size());
}

bool FitsDocument(const QImage &picture)
{
    return qint64(picture.width()) * picture.height() <= JpegCodec::kMaxPixels;
}

QString TooLargeMessage()
{
    return QStringLiteral("The picture is too large (more than %1 megapixels). Please choose a smaller picture.")
        .arg(JpegCodec::kMaxPixels / (1024 * 1024));
}

} // namespace PictureFiles
