#include "core/PictureFiles.h"

#include "core/JpegCodec.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

namespace PictureFiles {

namespace {

// The most memory a pixel takes once Qt has decoded it: four 16-bit channels, as a
// PNG of 16 bits a channel is decoded.
constexpr qint64 kMaxBytesPerPixel = 8;

QString megapixelLimit()
{
    return QString::number(JpegCodec::kMaxPixels / (1024 * 1024));
}

} // namespace

ReadResult Refused(Refusal why, const QString &name)
{
    ReadResult result;
    result.refusal = why;
    const QString quoted = TextFiles::Quoted(name);
    switch (why) {
    case Refusal::Unreadable:
        result.message = name.isEmpty() ? QStringLiteral("The picture could not be read.")
                                        : QStringLiteral("The file %1 could not be opened. It may have been moved "
                                                         "or deleted, or you may not be allowed to read it.")
                                              .arg(quoted);
        break;
    case Refusal::NotAPicture:
        result.message = (name.isEmpty() ? QStringLiteral("This is not a JPEG or PNG picture.")
                                         : QStringLiteral("The file %1 is not a JPEG or PNG picture.").arg(quoted))
            + QStringLiteral(" Only JPEG and PNG pictures can be used.");
        break;
    case Refusal::Damaged:
        result.message = (name.isEmpty() ? QStringLiteral("The picture cannot be read:")
                                         : QStringLiteral("The picture %1 cannot be read:").arg(quoted))
            + QStringLiteral(" the file is damaged or incomplete. Please choose another picture.");
        break;
    case Refusal::TooLarge:
        result.message = name.isEmpty() ? TooLargeMessage()
                                        : QStringLiteral("The picture %1 is too large (more than %2 megapixels). "
                                                         "Please choose a smaller picture.")
                                              .arg(quoted, megapixelLimit());
        break;
    case Refusal::None:
        break;
    }
    return result;
}

QByteArray Format(QIODevice *device)
{
    const QByteArray start = device->peek(8);
    if (start.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
        return QByteArrayLiteral("jpeg");
    if (start == QByteArrayLiteral("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    return {};
}

namespace {

// byteCount: the size of the file or of the bytes in memory. fit: see Read.
ReadResult readChecked(QIODevice *device, qint64 byteCount, const QString &name, const QSize &fit)
{
    AllowDocumentSizedPictures();
    const QByteArray format = Format(device);
    if (format.isEmpty())
        return Refused(Refusal::NotAPicture, name);
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // A known format whose header gives no size is broken or cut short.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Refused(Refusal::Damaged, name);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > JpegCodec::kMaxPixels)
        return Refused(Refusal::TooLarge, name);
    // A JPEG file that is cut short or damaged is decoded to its full declared size,
    // the missing part made up: its declared size must be one that its bytes can hold,
    // as for the document picture, or a small file could take seconds and a hundred
    // megabytes.
    if (format == "jpeg" && pixels > byteCount * JpegCodec::kMaxPixelsPerByte)
        return Refused(Refusal::Damaged, name);
    if (fit.isValid())
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    ReadResult result;
    result.picture = reader.read();
    if (result.picture.isNull())
        return Refused(reader.error() == QImageReader::DeviceError ? Refusal::Unreadable : Refusal::Damaged, name);
    // The limit holds for the picture as decoded, not only as its header declared it.
    if (!FitsDocument(result.picture))
        return Refused(Refusal::TooLarge, name);
    return result;
}

} // namespace

ReadResult Read(const QString &path)
{
    return Read(path, QSize());
}

ReadResult Read(const QString &path, const QSize &fit)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return Refused(Refusal::Unreadable, name);
    if (!info.isFile())
        return Refused(Refusal::NotAPicture, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(Refusal::Unreadable, name);
    return readChecked(&file, file.size(), name, fit);
}

ReadResult Read(QIODevice *device)
{
    if (!device || !device->isReadable())
        return Refused(Refusal::Unreadable, QString());
    return readChecked(device, device->size(), QString(), QSize());
}

void AllowDocumentSizedPictures()
{
    // Exactly what the largest picture needs, in megabytes: no less, or such a
    // picture would not load, and no more, so that picture data Qt decodes for a
    // drop, in whatever format it comes, stays within about the same memory.
    QImageReader::setAllocationLimit(int(JpegCodec::kMaxPixels * kMaxBytesPerPixel / (1024 * 1024)));
}

bool FitsDocument(const QImage &picture)
{
    return qint64(picture.width()) * picture.height() <= JpegCodec::kMaxPixels;
}

QString TooLargeMessage()
{
    return QStringLiteral("The picture is too large (more than %1 megapixels). Please choose a smaller picture.")
        .arg(megapixelLimit());
}

} // namespace PictureFiles
