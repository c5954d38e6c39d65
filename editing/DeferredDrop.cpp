#include "editing/DeferredDrop.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

namespace DeferredDrop {

std::shared_ptr<QMimeData> Copy(const QMimeData *data)
{
    auto copy = std::make_shared<QMimeData>();
    if (!data)
        return copy;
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

} // namespace DeferredDrop
