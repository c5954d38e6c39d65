// The picture decoders: the document picture's JPEG decoder and the reader of
// picture files (dropped or chosen). Any bytes give a picture within the size rules
// or none (a picture file saying why; only JPEG and PNG give one), and a decoded
// document picture can be stored and read back.
#include "fuzz/FuzzChecks.h"

#include "core/JpegCodec.h"
#include "core/PictureFiles.h"

#include <QBuffer>

using namespace FuzzChecks;

namespace {

// Pictures up to this many pixels are also encoded and decoded again.
constexpr qint64 kRoundTripPixels = 64 * 64;

qint64 pixels(const QImage &image)
{
    return qint64(image.width()) * image.height();
}

// Qt's picture readers warn about every damaged picture; writing that out would cost
// more than the reading.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}
const QtMessageHandler previousHandler = qInstallMessageHandler(dropMessage);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);

    const QImage picture = JpegCodec::Decode(bytes);
    if (!picture.isNull()) {
        Require(pixels(picture) <= JpegCodec::kMaxPixels
                    && pixels(picture) <= qint64(size) * JpegCodec::kMaxPixelsPerByte,
                "a decoded picture is no larger than its bytes can hold");
        if (pixels(picture) <= kRoundTripPixels) {
            const QByteArray stored = JpegCodec::Encode(picture);
            Require(!stored.isEmpty(), "a decoded picture can be stored");
            Require(JpegCodec::Decode(stored).size() == picture.size(), "a stored picture reads back at its size");
        }
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureFiles::ReadResult file = PictureFiles::Read(&buffer);
    Require(file.picture.isNull() || pixels(file.picture) <= JpegCodec::kMaxPixels,
            "a picture file is no larger than a document holds");
    Require(!file.ok() || bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG\r\n\x1A\n"),
            "only JPEG and PNG pictures are read");
    Require(file.ok() != file.picture.isNull() && file.ok() == file.message.isEmpty(),
            "a picture file gives a picture or says why it gives none");
    return 0;
}
