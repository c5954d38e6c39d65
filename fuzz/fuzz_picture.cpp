// The picture decoders: the document picture's JPEG decoder and the reader of
// picture files (dropped or chosen). Any bytes give a picture within the size rules
// or none (a picture file saying why; only JPEG and PNG give one), a decoded
// document picture can be stored and read back, a JPEG picture file is read by the
// same decoder with the same rules, thumbnails included, and reading takes work and
// time in proportion to the bytes.
#include "fuzz/FuzzChecks.h"

#include "core/JpegCodec.h"
#include "core/PictureFiles.h"

#include <QBuffer>

#include <algorithm>
#include <ctime>

using namespace FuzzChecks;

namespace {

// Pictures up to this many pixels are also encoded and decoded again.
constexpr qint64 kRoundTripPixels = 64 * 64;

// The processor time the decoders may take for an input: a fixed part, a part for
// each byte, and a part for each pixel of the picture the JPEG data may describe
// (its declared size, within the 1024 pixels a byte of picture data that the decoder
// allows, kMaxPixelsPerByte): a picture is allocated, filled and turned into colours
// three times here, a thumbnail included, and that costs what its size costs. The
// decoder's work beyond that is held to a budget in proportion to the picture data
// (JpegCodec::WorkBudget: about a second for a megabyte). PNG's compression holds at
// most 1032 bytes of pixels in one byte, which the part for each byte covers. All of
// it well above what healthy decoding takes, even in the sanitizer build. A reader
// whose work grows faster than its input (scans that each cover the whole declared
// picture with next to no data, or a header that makes the decoder fill the picture
// from nothing) breaks the rule long before libFuzzer's own timeout would stop it.
constexpr double kFixedSeconds = 1.0;
constexpr double kSecondsPerByte = 10e-6;
constexpr double kSecondsPerPixel = 75e-9;

// The work one decoding may count beyond its budget: the decoder stops at the first
// step that passes it, a row of blocks of a scan (at most ten blocks for each 8
// pixels of the widest picture).
constexpr qint64 kWorkOfOneStep = JpegCodec::kWorkPerScan + 1 + 10 * 65536 / 8;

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
    const std::clock_t start = std::clock();
    const QByteArray bytes = Bytes(data, size);

    const qint64 budget = JpegCodec::WorkBudget(JpegCodec::PictureDataBytes(bytes));
    qint64 workBefore = JpegCodec::WorkDone();
    const QImage picture = JpegCodec::Decode(bytes);
    Require(JpegCodec::WorkDone() - workBefore <= budget + kWorkOfOneStep,
            "decoding works within the budget its picture data earns");
    if (!picture.isNull()) {
        Require(pixels(picture) <= JpegCodec::kMaxPixels
                    && pixels(picture) <= JpegCodec::PictureDataBytes(bytes) * JpegCodec::kMaxPixelsPerByte,
                "a decoded picture is no larger than its picture data can hold");
        if (pixels(picture) <= kRoundTripPixels) {
            const QByteArray stored = JpegCodec::Encode(picture);
            Require(!stored.isEmpty(), "a decoded picture can be stored");
            Require(JpegCodec::Decode(stored).size() == picture.size(), "a stored picture reads back at its size");
        }
    }
    // A thumbnail is decoded scaled down, by the same rules.
    workBefore = JpegCodec::WorkDone();
    const QImage thumbnail = JpegCodec::Decode(bytes, QSize(128, 128));
    Require(JpegCodec::WorkDone() - workBefore <= budget + kWorkOfOneStep,
            "a thumbnail is decoded within the same budget");
    Require(thumbnail.isNull() == picture.isNull(), "a thumbnail is decoded exactly when the whole picture is");
    Require(thumbnail.width() <= picture.width() && thumbnail.height() <= picture.height()
                && thumbnail.width() >= std::min(128, picture.width())
                && thumbnail.height() >= std::min(128, picture.height()),
            "a thumbnail is decoded no larger than the picture, and at least as large as asked");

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
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        Require(file.ok() == !picture.isNull(), "a JPEG picture file is read exactly when a document's picture is");
        Require(!file.ok() || file.picture.size() == picture.size()
                    || file.picture.size() == picture.size().transposed(),
                "a JPEG picture file is read at its size, turned upright");
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    const QSize declared = JpegCodec::DeclaredSize(bytes);
    const qint64 describable = declared.isValid()
        ? std::min({qint64(declared.width()) * declared.height(),
                    JpegCodec::PictureDataBytes(bytes) * JpegCodec::kMaxPixelsPerByte, JpegCodec::kMaxPixels})
        : 0;
    Require(seconds <= kFixedSeconds + kSecondsPerByte * double(size) + kSecondsPerPixel * double(describable),
            "reading takes time in proportion to the bytes and the picture they may describe");
    return 0;
}
