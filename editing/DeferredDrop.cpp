#include "editing/DeferredDrop.h"

#include "app/UiServices.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace DeferredDrop {

namespace {

// The types under which a drop may offer picture data, in the order they are looked
// at: PNG and JPEG as Qt itself prefers them, any other picture type as offered, then
// Qt's own type for a picture, which another program may fill with any bytes.
QStringList pictureTypes(const QMimeData *data)
{
    const QString qtPicture = QStringLiteral("application/x-qt-image");
    QStringList preferred, others;
    bool qtType = false;
    for (const QString &type : data->formats()) {
        if (type.compare(QLatin1String("image/png"), Qt::CaseInsensitive) == 0)
            preferred.prepend(type);
        else if (type.compare(QLatin1String("image/jpeg"), Qt::CaseInsensitive) == 0)
            preferred.append(type);
        else if (type.startsWith(QLatin1String("image/"), Qt::CaseInsensitive))
            others.append(type);
        else if (type == qtPicture)
            qtType = true;
    }
    QStringList types = preferred + others;
    if (qtType)
        types.append(qtPicture);
    return types;
}

// The bytes of the picture data a drop offers, and their type: the first that hold a
// JPEG or PNG picture, told by their content, else the first there are, which the
// picture reader refuses; empty when the drop offers no picture data as bytes (a
// picture of this program's own, say).
QByteArray pictureFileBytes(const QMimeData *data, QString *type = nullptr)
{
    QByteArray first;
    QString firstType;
    for (const QString &candidate : pictureTypes(data)) {
        QByteArray bytes = data->data(candidate);
        if (bytes.isEmpty())
            continue;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!PictureFiles::Format(&buffer).isEmpty()) {
            if (type)
                *type = candidate;
            return bytes;
        }
        if (first.isEmpty()) {
            first = bytes;
            firstType = candidate;
        }
    }
    if (type)
        *type = firstType;
    return first;
}

// Picture data read by the one reader of picture files, by its rules: JPEG and PNG
// pictures are read, everything else is refused.
PictureFiles::ReadResult readPictureBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PictureFiles::Read(&buffer);
}

} // namespace

std::shared_ptr<QMimeData> Copy(const QMimeData *data)
{
    auto copy = std::make_shared<QMimeData>();
    if (!data)
        return copy;
    // Picture data is kept as the bytes that came, whatever type it is offered as,
    // for the picture reader; asked for an image, Qt would decode the bytes with its
    // own readers, which take any JPEG, however long it keeps the program busy, and
    // formats the program does not read.
    QString type;
    if (const QByteArray bytes = pictureFileBytes(data, &type); !bytes.isEmpty()) {
        copy->setData(type, bytes);
    } else if (data->hasImage()) {
        // A picture this program made itself, already decoded.
        copy->setImageData(data->imageData());
    }
    if (data->hasUrls())
        copy->setUrls(data->urls());
    return copy;
}

void TakeAfterDrag(QObject *context, const QMimeData *data, std::function<void(const QMimeData *)> take)
{
    const std::shared_ptr<QMimeData> dropped = Copy(data);
    QTimer::singleShot(0, context, [dropped, take = std::move(take)] { take(dropped.get()); });
}

QString FirstLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool CarriesPicture(const QMimeData *data)
{
    if (!data)
        return false;
    if (const QByteArray bytes = pictureFileBytes(data); !bytes.isEmpty())
        return readPictureBytes(bytes).ok();
    return data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

namespace {

PictureFiles::ReadResult offeredPicture(const QMimeData *data)
{
    using PictureFiles::Refusal;
    if (!data)
        return {};
    if (const QByteArray bytes = pictureFileBytes(data); !bytes.isEmpty()) {
        // Refused picture data still leaves the drop's file to read.
        const PictureFiles::ReadResult read = readPictureBytes(bytes);
        const QString file = FirstLocalFile(data);
        return read.ok() || file.isEmpty() ? read : PictureFiles::Read(file);
    }
    if (CarriesPicture(data)) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        // A picture the document could not save is refused now, not at saving.
        if (!PictureFiles::FitsDocument(picture))
            return PictureFiles::Refused(Refusal::TooLarge);
        PictureFiles::ReadResult read;
        read.picture = picture;
        return read;
    }
    if (const QString file = FirstLocalFile(data); !file.isEmpty())
        return PictureFiles::Read(file);
    if (data && data->hasImage())
        return PictureFiles::Refused(Refusal::NotAPicture);
    return {};
}

} // namespace

PictureFiles::ReadResult ReadPicture(const QMimeData *data, QWidget *parent)
{
    PictureFiles::ReadResult read = offeredPicture(data);
    if (!read.ok())
        UiServices::current().message(parent, read.message, PictureFiles::kRefusalStyle);
    return read;
}

} // namespace DeferredDrop
