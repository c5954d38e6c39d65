// The cloze document reader: any bytes give a whole passage, the version message or
// the failure message with an empty passage, and a passage it reads saves and reads
// back the same.
#include "fuzz/FuzzChecks.h"

#include "core/ClozeDocument.h"
#include "core/JpegCodec.h"
#include "core/MessageStyle.h"

using namespace FuzzChecks;

namespace {

// Player options handed to the reader, which a refused file must leave alone.
constexpr int64_t kHandedRandomize = 2;
constexpr double kHandedDummy = 7.5;
constexpr int64_t kHandedHint = 1;
// Pictures up to this many pixels are also saved and read back (larger ones would
// only slow the run down).
constexpr qint64 kRoundTripPixels = 64 * 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    ClozeDataClass p;
    p.Randomize = kHandedRandomize;
    p.DummyWordCount = kHandedDummy;
    p.MissingWordDisplayOptions = kHandedHint;
    const ClozeDocument::LoadResult r = ClozeDocument::Decode(bytes, p);

    if (!r.ok()) {
        Require(r.status == CoreResult::WrongVersion || r.status == CoreResult::Damaged,
                "the reader fails only with the version or the damage message");
        Require(r.styleCode == MessageStyle::Stop && !r.hasPicture(),
                "a failure shows the stop icon and keeps no picture");
        Require(r.message == (r.status == CoreResult::Damaged ? ClozeDocument::OpenFailedMessage()
                                                               : ClozeDocument::WrongVersionMessage()),
                "the failure message is the reader's");
        CheckEmptyPassage(p);
        Require(p.Randomize == kHandedRandomize && p.DummyWordCount == kHandedDummy
                    && p.MissingWordDisplayOptions == kHandedHint,
                "a refused file leaves the player options handed over");
        return 0;
    }

    CheckPassage(p);
    Require(p.TotalWordCount <= ClozeDocument::kMaxCount, "at most 32767 tokens are read");
    CheckShownTokensFollowGaps(p);
    if (r.hasPicture()) {
        const qint64 pixels = qint64(r.picture.width()) * r.picture.height();
        Require(pixels <= JpegCodec::kMaxPixels && pixels <= qint64(size) * JpegCodec::kMaxPixelsPerByte,
                "a decoded picture is no larger than its bytes can hold");
    }
    CheckDocumentRoundTrip(p);

    QByteArray textOnly;
    if (r.hasPicture() && qint64(r.picture.width()) * r.picture.height() <= kRoundTripPixels
        && ClozeDocument::Encode(p, QImage(), textOnly).ok()) {
        QByteArray written;
        Require(ClozeDocument::Encode(p, r.picture, written).ok(), "a picture that was read can be saved");
        ClozeDataClass back;
        const ClozeDocument::LoadResult again = ClozeDocument::Decode(written, back);
        Require(again.ok() && SameText(p, back) && again.picture.size() == r.picture.size(),
                "a saved picture reads back at its size");
    }
    return 0;
}
