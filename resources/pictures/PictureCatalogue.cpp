#include "resources/pictures/PictureCatalogue.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>


// The interface pictures are compiled into this static library; naming their
// initialiser here keeps the linker from dropping them. The preview pages live in a
// library of their own (oblenta_preview_pages, linked whole), whose resources
// register themselves at start-up.
static void initPictureResources()
{
#ifdef OBLENTA_PICTURE_RESOURCES
    Q_INIT_RESOURCE(oblenta_pictures);
#endif
}

namespace Pictures {

namespace {

const QString DefaultRoot = QStringLiteral(":/oblenta/pictures");

QString &resourceRoot()
{
    static QString root = DefaultRoot;
    return root;
}

int &loads()
{
    static int count = 0;
    return count;
}

// A vector picture is drawn at the pixel size its file gives (width and height of
// the svg element), on a transparent background.
QImage renderSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    const QSize size = renderer.defaultSize();
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

// Reads the picture of this exact name from the resources: "<name>.svg" when there
// is one, otherwise "<name>.png". Null when neither loads.
QImage load(const QString &name)
{
    static const bool initialised = (initPictureResources(), true);
    Q_UNUSED(initialised);
    ++loads();

    const QString base = resourceRoot() + QLatin1Char('/') + name;
    const QString svg = base + QStringLiteral(".svg");
    if (QFile::exists(svg))
        return renderSvg(svg);
    const QString png = base + QStringLiteral(".png");
    if (QFile::exists(png))
        return QImage(png, "PNG");
    return QImage();
}

// One accessor's work: a kept picture is returned as it is; otherwise the picture is
// loaded, and kept only when the load gave one.
QImage fetch(QImage &slot, const QString &name)
{
    if (!slot.isNull())
        return slot;
    QImage image = load(name);
    if (!image.isNull())
        slot = image;
    return image;
}

using Accessor = QImage (*)();

const QHash<QString, Accessor> &accessors()
{
    static const QHash<QString, Accessor> table = [] {
        QHash<QString, Accessor> t;
#define OBLENTA_REGISTER_PICTURE(name) t.insert(QStringLiteral(#name), &Pictures::name);
        OBLENTA_ALL_PICTURES(OBLENTA_REGISTER_PICTURE)
#undef OBLENTA_REGISTER_PICTURE
        return t;
    }();
    return table;
}

} // namespace

#define OBLENTA_DEFINE_PICTURE_ACCESSOR(name)                     \
    QImage name()                                                \
    {                                                            \
        static QImage slot;                                      \
        return fetch(slot, QStringLiteral(#name));               \
    }
OBLENTA_ALL_PICTURES(OBLENTA_DEFINE_PICTURE_ACCESSOR)
#undef OBLENTA_DEFINE_PICTURE_ACCESSOR

QImage byName(const QString &name)
{
    const Accessor accessor = accessors().value(name, nullptr);
    return accessor ? accessor() : QImage();
}

bool contains(const QString &name)
{
    return accessors().contains(name);
}

const QStringList &interfaceNames()
{
    static const QStringList names = {
#define OBLENTA_PICTURE_NAME(name) QStringLiteral(#name),
        OBLENTA_INTERFACE_PICTURES(OBLENTA_PICTURE_NAME)
#undef OBLENTA_PICTURE_NAME
    };
    return names;
}

const QStringList &previewNames()
{
    static const QStringList names = {
#define OBLENTA_PICTURE_NAME(name) QStringLiteral(#name),
        OBLENTA_PREVIEW_PICTURES(OBLENTA_PICTURE_NAME)
#undef OBLENTA_PICTURE_NAME
    };
    return names;
}

const QStringList &allNames()
{
    static const QStringList names = interfaceNames() + previewNames();
    return names;
}

QString previewName(const QString &languageCode, int drawLayoutCode, int styleCode)
{
    if (drawLayoutCode != 0 && drawLayoutCode != 1)
        return QString();
    if (styleCode < 0 || styleCode > 12)
        return QString();

    const QString code = languageCode.toUpper();
    QString language = QStringLiteral("English");
    if (code == QLatin1String("ES"))
        language = QStringLiteral("Spanish");
    else if (code == QLatin1String("FR"))
        language = QStringLiteral("French");
    else if (code == QLatin1String("DE"))
        language = QStringLiteral("German");

    return QStringLiteral("Preview") + language
        + (drawLayoutCode == 1 ? QStringLiteral("Pic") : QString())
        + QString::number(styleCode + 1);
}

QImage preview(const QString &languageCode, int drawLayoutCode, int styleCode)
{
    const QString name = previewName(languageCode, drawLayoutCode, styleCode);
    return name.isEmpty() ? QImage() : byName(name);
}

namespace Testing {

void setResourceRoot(const QString &root)
{
    resourceRoot() = root.isEmpty() ? DefaultRoot : root;
}

int loadCount()
{
    return loads();
}

} // namespace Testing

} // namespace Pictures
