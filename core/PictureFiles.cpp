#include "core/PictureFiles.h"

#include "core/JpegCodec.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QTransform>

#include <algorithm>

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

enum class Whole { Read, TooLong, Failed };

// Reads the rest of the device into `bytes`: TooLong, without reading, when it holds
// more than `limit` bytes. A device that cannot tell its size is read a piece at a
// time, and no more than `limit` bytes and one are ever kept.
Whole readAtMost(QIODevice *device, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    if (!device->isSequential()) {
        const qint64 left = device->size() - device->pos();
        if (left > limit)
            return Whole::TooLong;
        bytes.resize(qsizetype(left));
        const qint64 got = device->read(bytes.data(), left);
        if (got < 0)
            return Whole::Failed;
        bytes.resize(qsizetype(got)); // a file cut shorter meanwhile is judged as it is
        return Whole::Read;
    }
    constexpr qint64 kPiece = 1 << 20;
    for (;;) {
        const qsizetype before = bytes.size();
        const qint64 want = std::min(kPiece, limit + 1 - before);
        bytes.resize(before + qsizetype(want));
        const qint64 got = device->read(bytes.data() + before, want);
        if (got < 0)
            return Whole::Failed;
        bytes.resize(before + qsizetype(got));
        if (bytes.size() > limit)
            return Whole::TooLong;
        if (got == 0)
            return Whole::Read;
    }
}

// The picture turned upright as its EXIF orientation says (JpegCodec::ExifOrientation),
// the turns Qt's reader made.
QImage upright(QImage picture, int orientation)
{
    switch (orientation) {
    case 2:
        return std::move(picture).mirrored(true, false);
    case 3:
        return std::move(picture).mirrored(true, true);
    case 4:
        return std::move(picture).mirrored(false, true);
    case 5:
        return std::move(picture).mirrored(false, true).transformed(QTransform().rotate(90));
    case 6:
        return picture.transformed(QTransform().rotate(90));
    case 7:
        return std::move(picture).mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return picture.transformed(QTransform().rotate(270));
    default:
        return picture;
    }
}

// A JPEG picture goes through the document picture's decoder, with its rules: the
// declared size held to what the picture data can describe, the work of its scans
// held to what the data earns, and a file whose picture data is damaged or cut short
// refused at the first sign of it. Qt's reader has none of these: it fills in what is
// missing, so a small file could keep the program busy for most of a minute and give
// a grey picture.
ReadResult readJpeg(QIODevice *device, const QString &name, const QSize &fit)
{
    // The decoder takes the bytes at once. A file larger than the largest JPEG a
    // document holds (JpegCodec::kMaxEncodedBytes, the encoder's worst case for a
    // picture of the document's largest size) is refused unread as too large: that
    // is what such a file almost always holds, a scan or panorama of more pixels than
    // a document takes, and the advice to choose a smaller picture fits any file of
    // that size.
    QByteArray bytes;
    switch (readAtMost(device, JpegCodec::kMaxEncodedBytes, bytes)) {
    case Whole::Failed:
        return Refused(Refusal::Unreadable, name);
    case Whole::TooLong:
        return Refused(Refusal::TooLarge, name);
    case Whole::Read:
        break;
    }
    // A header that gives no size is broken or cut short.
    const QSize declared = JpegCodec::DeclaredSize(bytes);
    if (!declared.isValid())
        return Refused(Refusal::Damaged, name);
    if (qint64(declared.width()) * declared.height() > JpegCodec::kMaxPixels)
        return Refused(Refusal::TooLarge, name);
    const int orientation = JpegCodec::ExifOrientation(bytes);
    // A thumbnail is fitted to the upright picture; orientations 5 to 8 turn the
    // stored picture on its side.
    QSize target;
    if (fit.isValid())
        target = declared.scaled(orientation >= 5 ? fit.transposed() : fit, Qt::KeepAspectRatio)
                     .expandedTo(QSize(1, 1));
    QImage picture = JpegCodec::Decode(bytes, target);
    bytes.clear(); // freed before the picture is turned, which copies it
    if (picture.isNull())
        return Refused(Refusal::Damaged, name);
    if (target.isValid() && picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ReadResult result;
    result.picture = upright(std::move(picture), orientation);
    return result;
}

// A PNG picture goes through Qt's reader, its size checked before it is decoded.
ReadResult readPng(QIODevice *device, const QString &name, const QSize &fit)
{
    QImageReader reader(device, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // A header that gives no size is broken or cut short.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Refused(Refusal::Damaged, name);
    if (qint64(size.width()) * size.height() > JpegCodec::kMaxPixels)
        return Refused(Refusal::TooLarge, name);
    if (fit.isValid())
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    ReadResult result;
    result.picture = reader.read();
    if (result.picture.isNull())
        return Refused(reader.error() == QImageReader::DeviceError ? Refusal::Unreadable : Refusal::Damaged, name);
    return result;
}

// Sets Qt's allocation limit for picture readers (PNG pictures, which Qt decodes) to
// exactly what a picture of the document's largest size needs once decoded, in
// megabytes: 512 MB, at eight bytes a pixel for a PNG of 16 bits a channel. Qt's own
// limit (128 MB) stops at about 32 megapixels, below the photos of many phones.
void allowDocumentSizedPictures()
{
    QImageReader::setAllocationLimit(int(JpegCodec::kMaxPixels * kMaxBytesPerPixel / (1024 * 1024)));
}

// fit: see Read.
ReadResult readChecked(QIODevice *device, const QString &name, const QSize &fit)
{
    allowDocumentSizedPictures();
    const QByteArray format = Format(device);
    if (format.isEmpty())
        return Refused(Refusal::NotAPicture, name);
    ReadResult result = format == "jpeg" ? readJpeg(device, name, fit) : readPng(device, name, fit);
    // The limit holds for the picture as decoded, not only as its header declared it.
    if (result.ok() && !FitsDocument(result.picture))
        return Refused(Refusal::TooLarge, name);
    return result;
}

} // namespace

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
    return readChecked(&file, name, fit);
}

ReadResult Read(QIODevice *device)
{
    if (!device || !device->isReadable())
        return Refused(Refusal::Unreadable, QString());
    return readChecked(device, QString(), QSize());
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
