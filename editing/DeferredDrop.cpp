#include "editing/DeferredDrop.h"

#include "app/UiServices.h"

#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace DeferredDrop {

std::shared_ptr<QMimeData> Copy(const QMimeData *data)
{
    auto copy = std::make_shared<QMimeData>();
    if (!data)
        return copy;
    // Picture data from another program is decoded here: a photo of a size the
    // document holds must not stop at Qt's own allocation limit.
    PictureFiles::AllowDocumentSizedPictures();
    if (data->hasImage())
        copy->setImageData(data->imageData());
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
    return data && data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

namespace {

PictureFiles::ReadResult offeredPicture(const QMimeData *data)
{
    using PictureFiles::Refusal;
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
