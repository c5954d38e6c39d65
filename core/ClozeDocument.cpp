#include "core/ClozeDocument.h"

#include "core/DocumentCodec.h"
#include "core/FileReading.h"
#include "core/FileWriting.h"
#include "core/JpegCodec.h"
#include "core/PictureFiles.h"
#include "core/TextFiles.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace ClozeDocument {

namespace {

const QString kEndOfLine = QStringLiteral("\n");

// How a line break is stored: LineBreakMarker() as bytes.
const QByteArray kStoredMarker = QByteArrayLiteral("^^");

// Writes a token as its string field: the marker for a line break, else its UTF-8
// form. False (nothing written) when that is longer than a field holds.
bool putToken(DocumentCodec::Writer &w, const QString &token)
{
    if (token.size() == 1 && token.at(0) == QLatin1Char('\n'))
        return w.putString(kStoredMarker);
    return w.putText(token);
}

QString tokenFromBytes(QByteArrayView bytes)
{
    if (bytes == QByteArrayView(kStoredMarker))
        return kEndOfLine;
    return DocumentCodec::decodeText(bytes);
}

CoreResult refused(const QString &why)
{
    return StopResult(CoreResult::Refused, QStringLiteral("The Cloze Passage was not saved: ") + why);
}

int64_t clampInt(int64_t v, int64_t lo, int64_t hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int64_t dummyWordsForFile(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= 0.0)
        return 0;
    if (t >= double(kMaxCount))
        return kMaxCount;
    return int64_t(t);
}

// The header and the five numbers, at their longest.
constexpr qint64 kOpeningBytes = (1 + 255) + 5 * 2;

// The reader's header test on the first bytes of a file (the header as far as they
// hold it).
bool headerAccepted(const QByteArray &bytes, HeaderRule rule)
{
    QByteArray header;
    if (!DocumentCodec::Reader(bytes).getString(header))
        header = bytes.mid(1); // what there is of it
    return rule == HeaderRule::Sample ? header.contains(HeaderText())
                                      : header.contains(GetVersion().toLatin1().left(1));
}

// Reads the header and the five numbers, leaving `in` after them; false when the
// bytes end before, or a count is negative.
bool readOpening(DocumentCodec::Reader &in, int64_t options[3], int64_t &t, int64_t &r)
{
    QByteArrayView header;
    return in.getString(header) && in.getInt16(options[0]) && in.getInt16(options[1])
        && in.getInt16(options[2]) && in.getInt16(t) && in.getInt16(r) && t >= 0 && r >= 0;
}

// Where the picture length of a document stands, after the tokens, shown tokens,
// flags and positions; -1 when the bytes end before it.
qsizetype pictureLengthAt(const QByteArray &bytes)
{
    DocumentCodec::Reader in(bytes);
    int64_t options[3], t = 0, r = 0;
    if (!readOpening(in, options, t, r))
        return -1;
    QByteArrayView token;
    for (int64_t k = 0; k < 2 * t; ++k) {
        if (!in.getString(token))
            return -1;
    }
    return in.skip(3 * r) ? in.position() : -1;
}

LoadResult damaged(ClozeDataClass &passage)
{
    // Nothing of the file stays; the player options are left as they were handed over.
    passage.ClearTokens();
    return StopResult<LoadResult>(CoreResult::Damaged, OpenFailedMessage());
}

} // namespace

QString GetVersion()
{
    return QStringLiteral("3");
}

QByteArray HeaderText()
{
    return QByteArrayLiteral("Oblenta v") + GetVersion().toLatin1();
}

QString OpenFailedMessage()
{
    return QStringLiteral("There was a problem opening the Cloze Passage.");
}

QString WrongVersionMessage()
{
    return QStringLiteral("This file is either not a Oblenta v") + GetVersion()
        + QStringLiteral(" file.") + kEndOfLine + kEndOfLine
        + QStringLiteral("If it was created by an older version, select Import Old Cloze "
                         "Files from the File Menu.");
}

CoreResult Encode(const ClozeDataClass &p, const QImage &picture, QByteArray &out)
{
    out.clear();
    const int64_t t = p.TotalWordCount;
    const int64_t r = p.RemovedWordCount;

    if (t > kMaxCount)
        return refused(QStringLiteral("it has %1 words, spaces and punctuation marks, and a "
                                      "Cloze file can hold at most %2. Please shorten the "
                                      "passage.")
                           .arg(t)
                           .arg(kMaxCount));
    if (r > kMaxCount)
        return refused(QStringLiteral("it has %1 words, and a Cloze file can hold at most %2. "
                                      "Please shorten the passage.")
                           .arg(r)
                           .arg(kMaxCount));
    if (t < 0 || r < 0 || p.Words.size() - 1 < t || p.EditedWords.size() - 1 < t
        || p.WordStatus.size() - 1 < r || p.WordPositions.size() - 1 < r)
        return refused(QStringLiteral("its word list does not match its text."));
    // The same test as the reader's, so a saved document can always be opened again.
    for (int64_t k = 1, last = 0; k <= r; ++k) {
        if (p.WordPositions[k] <= last || p.WordPositions[k] > t)
            return refused(QStringLiteral("its word list does not match its text."));
        last = p.WordPositions[k];
    }

    // Each token is converted once, straight into the document; the first one too
    // long for its field refuses the whole passage before anything reaches the file.
    qsizetype size = 1 + HeaderText().size() + 10 + r * 3;
    for (int64_t k = 1; k <= t; ++k)
        size += 2 + p.Words[k].size() + p.EditedWords[k].size();
    out.reserve(size);
    // Whatever was written so far goes when the passage is refused.
    const auto refuse = [&out](const QString &why) {
        out.clear();
        return refused(why);
    };

    DocumentCodec::Writer w(out);
    w.putString(HeaderText());
    w.putInt16(clampInt(p.Randomize, 0, 3));
    w.putInt16(dummyWordsForFile(p.DummyWordCount));
    w.putInt16(clampInt(p.MissingWordDisplayOptions, 0, 2));
    w.putInt16(t);
    w.putInt16(r);
    for (const QVector<QString> *tokens : {&p.Words, &p.EditedWords}) {
        for (int64_t k = 1; k <= t; ++k) {
            const QString &token = tokens->at(k);
            if (!putToken(w, token))
                return refuse(QStringLiteral("the word %1 is too long. A word can hold at "
                                             "most %2 bytes of text; please shorten it or split it "
                                             "with a space.")
                                  .arg(TextFiles::Quoted(TextFiles::ShortForm(token)),
                                       QString::number(kMaxTokenBytes)));
        }
    }
    for (int64_t k = 1; k <= r; ++k)
        w.putFlag(p.WordStatus[k]);
    for (int64_t k = 1; k <= r; ++k)
        w.putInt16(p.WordPositions[k]);

    QByteArray jpeg;
    if (!picture.isNull()) {
        if (!PictureFiles::FitsDocument(picture))
            return refuse(QStringLiteral("its picture is too large (more than %1 megapixels). "
                                         "Please choose a smaller picture.")
                              .arg(JpegCodec::kMaxPixels / (1024 * 1024)));
        // Never more than JpegCodec::kMaxEncodedBytes, which the readers allow.
        static_assert(JpegCodec::kMaxEncodedBytes <= INT32_MAX, "the picture length is a 32-bit field");
        jpeg = JpegCodec::Encode(picture);
        if (jpeg.isEmpty())
            return refuse(QStringLiteral("its picture could not be stored. Please remove the "
                                         "picture or choose another one."));
    }
    if (!jpeg.isEmpty()) {
        w.putInt32(jpeg.size());
        w.putBytes(jpeg);
    }
    return {};
}

CoreResult SaveCloze(const QString &filePath, const ClozeDataClass &passage,
                     const QImage &picture)
{
    QByteArray bytes;
    CoreResult result = Encode(passage, picture, bytes);
    if (!result.ok())
        return result;

    if (!FileWriting::WriteWholeFile(filePath, bytes)) {
        result.status = CoreResult::WriteFailed;
        result.message.clear(); // the caller shows its own save-failure text
        result.styleCode = MessageStyle::Stop;
    }
    return result;
}

LoadResult Decode(const QByteArray &bytes, ClozeDataClass &passage, HeaderRule rule)
{
    passage.SelectedWordCount = 0;
    if (!headerAccepted(bytes, rule))
        return StopResult<LoadResult>(CoreResult::WrongVersion, WrongVersionMessage());

    DocumentCodec::Reader in(bytes);
    int64_t options[3], t = 0, r = 0;
    if (!readOpening(in, options, t, r))
        return damaged(passage);
    const auto [randomize, dummy, hint] = options;
    // Each token takes at least one byte, twice; each candidate three bytes.
    if (in.remaining() < 2 * t + 3 * r)
        return damaged(passage);

    ClozeDataClass tmp;
    tmp.Words.reserve(t + 1);
    tmp.EditedWords.reserve(t + 1);
    tmp.WordStatus.reserve(r + 1);
    tmp.WordPositions.reserve(r + 1);

    // Blanks and punctuation marks, one byte each, are about half of a passage, and
    // most shown tokens are their token again: those are decoded once and shared.
    QString oneByte[0x80];
    const auto token = [&oneByte](QByteArrayView bytes) {
        if (bytes.size() != 1 || uchar(bytes.front()) >= 0x80)
            return tokenFromBytes(bytes);
        QString &known = oneByte[uchar(bytes.front())];
        if (known.isNull())
            known = QString(QLatin1Char(bytes.front()));
        return known;
    };
    QVector<QByteArrayView> stored(t + 1);
    for (int64_t k = 1; k <= t; ++k) {
        if (!in.getString(stored[k]))
            return damaged(passage);
        tmp.Words.append(token(stored[k]));
    }
    QByteArrayView s;
    for (int64_t k = 1; k <= t; ++k) {
        if (!in.getString(s))
            return damaged(passage);
        tmp.EditedWords.append(s == stored[k] ? tmp.Words.at(k) : token(s));
    }
    for (int64_t k = 1; k <= r; ++k) {
        bool flag = false;
        if (!in.getFlag(flag))
            return damaged(passage);
        tmp.WordStatus.append(flag);
    }
    // Candidate words lie inside the passage, in passage order: each position lies
    // after the one before it (the word list, printing and the exports rely on it).
    for (int64_t k = 1, last = 0; k <= r; ++k) {
        int64_t q = 0;
        if (!in.getInt16(q) || q <= last || q > t)
            return damaged(passage);
        tmp.WordPositions.append(q);
        last = q;
    }

    // Picture: the end of the file in place of the length means none.
    LoadResult result;
    if (!in.atEnd()) {
        int64_t n = 0;
        if (!in.getInt32(n) || n < 0)
            return damaged(passage);
        QByteArray jpeg;
        if (!in.getBytes(qsizetype(n), jpeg))
            return damaged(passage);
        // The picture is the last field: anything after it is damage too.
        if (!in.atEnd())
            return damaged(passage);
        // Damaged picture bytes leave the document without a picture, as bytes that
        // give no picture at all do: the passage is whole and is kept.
        if (n > 0)
            result.picture = JpegCodec::Decode(jpeg);
    }

    passage.TakeTokens(std::move(tmp));
    passage.Randomize = randomize;
    passage.DummyWordCount = double(dummy);
    passage.MissingWordDisplayOptions = hint;
    return result;
}

namespace {

// A file is read only as far as its fields declare, each part once the part before
// it has shown what follows: the header and the counts, then the passage as long as
// its counts allow it to be, then a picture only when its length takes the file to
// its very end. So a damaged or foreign file costs no more than what it declares,
// however large it is.
LoadResult loadFile(const QString &filePath, ClozeDataClass &passage, HeaderRule rule)
{
    passage.SelectedWordCount = 0;
    const auto openFailed = [] { return StopResult<LoadResult>(CoreResult::OpenFailed, OpenFailedMessage()); };
    QFile file;
    if (FileReading::OpenRegularFile(filePath, file) != FileReading::Status::Ok)
        return openFailed();
    const qint64 size = file.size();
    QByteArray bytes;
    if (!FileReading::ReadMore(file, std::min(size, kOpeningBytes), bytes))
        return openFailed();
    if (!headerAccepted(bytes, rule))
        return StopResult<LoadResult>(CoreResult::WrongVersion, WrongVersionMessage());
    if (size > kMaxDocumentBytes)
        return damaged(passage);

    DocumentCodec::Reader opening(bytes);
    int64_t options[3], t = 0, r = 0;
    if (readOpening(opening, options, t, r)) {
        const qint64 passageEnd = opening.position() + 2 * t * (1 + kMaxTokenBytes) + 3 * r;
        const qint64 wanted = std::min(size, passageEnd + 4); // with the picture length
        if (wanted > bytes.size() && !FileReading::ReadMore(file, wanted - bytes.size(), bytes))
            return openFailed();
    }
    if (bytes.size() < size) {
        const qsizetype at = pictureLengthAt(bytes);
        DocumentCodec::Reader in(bytes);
        int64_t n = -1;
        if (at < 0 || !in.skip(at) || !in.getInt32(n) || n < 0 || at + 4 + n != size)
            return damaged(passage);
        if (!FileReading::ReadMore(file, size - bytes.size(), bytes))
            return openFailed();
    }
    return Decode(bytes, passage, rule);
}

} // namespace

LoadResult LoadCloze(const QString &filePath, ClozeDataClass &passage)
{
    return loadFile(filePath, passage, HeaderRule::Document);
}

LoadResult LoadClozeSIT(const QString &filePath, ClozeDataClass &passage)
{
    return loadFile(filePath, passage, HeaderRule::Sample);
}

} // namespace ClozeDocument
