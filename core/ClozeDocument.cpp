#include "core/ClozeDocument.h"

#include "core/DocumentCodec.h"
#include "core/FileReading.h"
#include "core/FileWriting.h"
#include "core/JpegCodec.h"
#include "core/PictureFiles.h"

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

QString shortForm(const QString &token)
{
    constexpr int kShown = 40;
    if (token.size() <= kShown)
        return token;
    int cut = kShown;
    if (token.at(cut - 1).isHighSurrogate())
        --cut;
    return token.left(cut) + QChar(0x2026);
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
                return refuse(QStringLiteral("the word \u201C%1\u201D is too long. A word can hold at "
                                             "most %2 bytes of text; please shorten it or split it "
                                             "with a space.")
                                  .arg(shortForm(token))
                                  .arg(kMaxTokenBytes));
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
        jpeg = JpegCodec::Encode(picture);
        if (jpeg.isEmpty() || jpeg.size() > qsizetype(INT32_MAX))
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
    DocumentCodec::Reader in(bytes);

    // Header.
    QByteArray header;
    const bool headerWhole = in.getString(header);
    if (!headerWhole)
        header = bytes.mid(1); // what there is of it, for the test below
    const bool headerAccepted = rule == HeaderRule::Sample
        ? header.contains(HeaderText())
        : header.contains(GetVersion().toLatin1().left(1));
    if (!headerAccepted)
        return StopResult<LoadResult>(CoreResult::WrongVersion, WrongVersionMessage());
    if (!headerWhole)
        return damaged(passage);

    int64_t randomize = 0, dummy = 0, hint = 0, t = 0, r = 0;
    if (!in.getInt16(randomize) || !in.getInt16(dummy) || !in.getInt16(hint)
        || !in.getInt16(t) || !in.getInt16(r))
        return damaged(passage);
    // Each token takes at least one byte, twice; each candidate three bytes.
    if (t < 0 || r < 0 || in.remaining() < 2 * t + 3 * r)
        return damaged(passage);

    ClozeDataClass tmp;
    tmp.Words.reserve(t + 1);
    tmp.EditedWords.reserve(t + 1);
    tmp.WordStatus.reserve(r + 1);
    tmp.WordPositions.reserve(r + 1);
    tmp.TaggedWords.reserve(r + 1);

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
    int64_t selected = 0;
    for (int64_t k = 1; k <= r; ++k) {
        bool flag = false;
        if (!in.getFlag(flag))
            return damaged(passage);
        tmp.WordStatus.append(flag);
        if (flag)
            ++selected;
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

    for (int64_t k = 1; k <= r; ++k)
        tmp.TaggedWords.append(tmp.Words[tmp.WordPositions[k]]);

    passage.Words = std::move(tmp.Words);
    passage.EditedWords = std::move(tmp.EditedWords);
    passage.WordStatus = std::move(tmp.WordStatus);
    passage.WordPositions = std::move(tmp.WordPositions);
    passage.TaggedWords = std::move(tmp.TaggedWords);
    passage.TotalWordCount = t;
    passage.RemovedWordCount = r;
    passage.SelectedWordCount = selected;
    passage.Randomize = randomize;
    passage.DummyWordCount = double(dummy);
    passage.MissingWordDisplayOptions = hint;
    return result;
}

namespace {

LoadResult loadFile(const QString &filePath, ClozeDataClass &passage, HeaderRule rule)
{
    passage.SelectedWordCount = 0;
    QByteArray bytes;
    switch (FileReading::ReadWholeFile(filePath, bytes, kMaxDocumentBytes)) {
    case FileReading::Status::Ok:
        break;
    case FileReading::Status::TooLarge:
        return damaged(passage);
    case FileReading::Status::OpenFailed:
        return StopResult<LoadResult>(CoreResult::OpenFailed, OpenFailedMessage());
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
