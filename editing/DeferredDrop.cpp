#include "editing/DeferredDrop.h"

#include "app/UiServices.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace DeferredDrop {

namespace {

// The picture-data types read as picture files are, in the order Qt itself prefers
// them when a drop offers several.
const char *const kPictureFileTypes[] = {"image/png", "image/jpeg"};

// The bytes of a JPEG or PNG picture that a drop offers as picture data, and their
// type; empty when it offers neither.
QByteArray pictureFileBytes(const QMimeData *data, QString *type = nullptr)
{
    for (const char *name : kPictureFileTypes) {
        const QString candidate = QString::fromLatin1(name);
        if (!data->hasFormat(candidate))
            continue;
        const QByteArray bytes = data->data(candidate);
        if (bytes.isEmpty())
            continue;
        if (type)
            *type = candidate;
        return bytes;
    }
    return {};
}

// JPEG or PNG bytes read by the one reader of picture files, by its rules.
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
    // The bytes of a JPEG or PNG picture are kept as they came, for the picture
    // reader; asked for an image, Qt would decode them with its own readers, which
    // take any JPEG, however long it keeps the program busy.
    QString type;
    if (const QByteArray bytes = pictureFileBytes(data, &type); !bytes.isEmpty()) {
        copy->setData(type, bytes);
    } else if (data->hasImage()) {
        // Picture data of another format is decoded here: a photo of a size the
        // document holds must not stop at Qt's own allocation limit.
        PictureFiles::AllowDocumentSizedPictures();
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
