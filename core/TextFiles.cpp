#include "core/TextFiles.h"

#include "core/ClozeDocument.h"
#include "core/FileReading.h"
#include "core/Tokenizer.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace TextFiles {

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are
// undefined there and keep their Latin-1 meaning.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LittleEndianMark("\xFF\xFE");
const QByteArray kUtf16BigEndianMark("\xFE\xFF");

// Control characters that text does not hold: every C0 control but tab, line feed,
// form feed and carriage return, DEL, and the C1 controls.
bool isStrayControl(char16_t c)
{
    if (c < 0x20)
        return c != u'\t' && c != u'\n' && c != u'\f' && c != u'\r';
    return c >= 0x7F && c <= 0x9F;
}

// UTF-16 in the byte order its byte-order mark declares (FF FE little-endian, FE FF
// big-endian), the mark kept as the first character. A byte left over at the end and
// a surrogate without its partner become replacement characters: a character is never
// split.
QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype units = bytes.size() / 2;
    QString text(units + bytes.size() % 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = b[2 * i], second = b[2 * i + 1];
        out[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    for (qsizetype i = 0; i < units; ++i) {
        if (QChar::isHighSurrogate(out[i]) && i + 1 < units && QChar::isLowSurrogate(out[i + 1]))
            ++i;
        else if (QChar::isSurrogate(out[i]))
            out[i] = QChar::ReplacementCharacter;
    }
    if (bytes.size() % 2)
        out[units] = QChar::ReplacementCharacter;
    return text;
}

bool looksLikeText(const QString &text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (isStrayControl(c.unicode()))
            ++controls;
    }
    return controls * 10 <= text.size();
}

TextResult refusal(const QString &message)
{
    return FailureResult<TextResult>(CoreResult::OpenFailed, message, MessageStyle::OkOnly);
}

} // namespace

QString MaxTextSizeText()
{
    return QStringLiteral("%1 KB").arg(kMaxTextBytes / 1024);
}

qint64 Utf8Size(QStringView text)
{
    qint64 bytes = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (!QChar::isSurrogate(c)) {
            bytes += 3;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else {
            bytes += 1; // written as "?"
        }
    }
    return bytes;
}

QString Quoted(const QString &text)
{
    return QChar(0x201C) + text + QChar(0x201D);
}

QString LeftWhole(const QString &text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

QString ShortForm(const QString &word)
{
    constexpr int kShown = 40;
    return word.size() <= kShown ? word : LeftWhole(word, kShown) + QChar(0x2026);
}

QString TooLargeMessage(const QString &fileName)
{
    return QStringLiteral("The file %1 is too large to open as text: a text file can hold at most %2.")
        .arg(Quoted(fileName), MaxTextSizeText());
}

QString NotTextMessage(const QString &fileName)
{
    return QStringLiteral("The file %1 is not a text file, so it cannot be opened as text.").arg(Quoted(fileName));
}

QString NormalizeIncomingText(const QString &text)
{
    const qsizetype n = text.size();
    const QChar *d = text.constData();
    const bool mark = n > 0 && d[0].unicode() == 0xFEFF;
    // Most text has neither: it is kept as it is, without a copy.
    if (!mark && !text.contains(u'\r'))
        return text;
    QString out(n, Qt::Uninitialized);
    QChar *o = out.data();
    for (qsizetype i = mark ? 1 : 0; i < n; ++i) {
        const QChar c = d[i];
        if (c == u'\r') {
            *o++ = QChar(u'\n');
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
        } else {
            *o++ = c;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

QString DecodeIncomingText(const QByteArray &bytes)
{
    return NormalizeIncomingText(QString::fromUtf8(bytes));
}

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

TextResult DecodeTextFile(const QByteArray &bytes, const QString &fileName)
{
    QString text;
    const bool bigEndian16 = bytes.startsWith(kUtf16BigEndianMark);
    if (bigEndian16 || bytes.startsWith(kUtf16LittleEndianMark)) {
        // What Windows saves as "Unicode" text. Its NUL bytes are half characters:
        // the NUL characters are what no text holds.
        text = decodeUtf16(bytes, bigEndian16);
        if (text.contains(QChar(u'\0')))
            return refusal(NotTextMessage(fileName));
    } else {
        // NUL bytes are in programs, pictures and UTF-16 files without their mark,
        // never in a text file.
        if (bytes.contains('\0'))
            return refusal(NotTextMessage(fileName));
        // Stateless: a sequence cut off at the end is an error too, not a wait for more.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = utf8.decode(bytes);
        // A file that is not UTF-8 comes from an older program: Windows-1252 keeps its
        // accents. The byte-order mark declares UTF-8 whatever follows it.
        if (utf8.hasError() && !bytes.startsWith(kUtf8Mark))
            text = DecodeWindows1252(bytes);
    }
    TextResult result;
    result.text = NormalizeIncomingText(text);
    if (!looksLikeText(result.text))
        return refusal(NotTextMessage(fileName));
    return result;
}

TextResult ReadTextFile(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    QByteArray bytes;
    switch (FileReading::ReadWholeFile(filePath, bytes, kMaxTextBytes)) {
    case FileReading::Status::Ok:
        return DecodeTextFile(bytes, fileName);
    case FileReading::Status::TooLarge:
        return refusal(TooLargeMessage(fileName));
    case FileReading::Status::OpenFailed:
        break;
    }
    return refusal(QString());
}

QString TooLongToSaveMessage(const ClozeDataClass &passage, const QString &fileName, const QString &editCommand)
{
    const int64_t tokens = passage.TotalWordCount;
    const int64_t limit = ClozeDocument::kMaxCount;
    if (tokens <= limit)
        return QString();
    const int64_t words = passage.RemovedWordCount;
    QString count = QString::number(tokens);
    if (words > 0) {
        // The words of this passage that a document would hold, at its own mix of
        // words, blanks and marks; rounded down, as it is only a guide.
        int64_t fit = words * limit / tokens;
        if (fit >= 1000)
            fit -= fit % 100;
        count += QStringLiteral(" (%1 words), so about %2 words of it would fit").arg(words).arg(fit);
    }
    return (fileName.isEmpty() ? QStringLiteral("This passage") : Quoted(fileName))
        + QStringLiteral(" is too long to be saved as a Cloze file.\n\nA Cloze file holds at most %1 words, spaces, "
                         "punctuation marks and line ends together; this passage has %2.\n\nYou can still print and "
                         "export it. To save it, shorten it with %3.")
              .arg(limit)
              .arg(count, editCommand);
}

CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage)
{
    passage.ClearTokens();
    const TextResult read = DecodeTextFile(bytes, QString());
    if (read.ok())
        Tokenizer::ParseText(passage, read.text);
    return read;
}

CoreResult LoadText(const QString &filePath, ClozeDataClass &passage)
{
    passage.ClearTokens();
    const TextResult read = ReadTextFile(filePath);
    if (read.ok())
        Tokenizer::ParseText(passage, read.text);
    return read;
}

} // namespace TextFiles
