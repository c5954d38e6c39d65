#include "core/WordListFiles.h"

#include "core/DocumentCodec.h"
#include "core/FileReading.h"
#include "core/FileWriting.h"
#include "core/TextFiles.h"

#include <QFileInfo>

namespace WordListFiles {

namespace {

CoreResult writeFile(const QString &filePath, const QByteArray &bytes)
{
    CoreResult result;
    if (!FileWriting::WriteWholeFile(filePath, bytes)) {
        result.status = CoreResult::WriteFailed;
        result.styleCode = MessageStyle::Stop;
    }
    return result;
}

// Reads the whole file within the size limit; false (and an OpenFailed result that
// says why a file too large was refused) when that is not possible.
bool readFile(const QString &filePath, QByteArray &bytes, ReadResult &result)
{
    const FileReading::Status read = FileReading::ReadWholeFile(filePath, bytes, kMaxFileBytes);
    if (read == FileReading::Status::Ok)
        return true;
    result.status = CoreResult::OpenFailed;
    result.message = ReadProblemMessage(filePath);
    if (read == FileReading::Status::TooLarge)
        result.message += QStringLiteral(" The file is too large for a word list: a word-list file can hold at most "
                                         "%1 MB.")
                              .arg(kMaxFileBytes / (1024 * 1024));
    result.styleCode = MessageStyle::OkOnly;
    return false;
}

QString tooManyWordsMessage()
{
    return QStringLiteral(" A word list can hold at most %1 words.").arg(kMaxWords);
}

// Refuses a list longer than the readers accept, so every list written reads back.
CoreResult checkWordCount(const QStringList &words)
{
    if (words.size() <= kMaxWords)
        return {};
    return StopResult(CoreResult::Refused,
                      QStringLiteral("The word list was not saved: it holds %1 words, and a word list can hold "
                                     "at most %2.")
                          .arg(words.size())
                          .arg(kMaxWords));
}

// The lines of a text whose line ends are line feeds.
qsizetype lineCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

QStringList linesOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end of the last line adds no empty word.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

ReadResult openFailed(const QString &message)
{
    return FailureResult<ReadResult>(CoreResult::OpenFailed, message, MessageStyle::OkOnly);
}

// The words of a text read as a plain-text list, one per line. The whole import is
// refused when the text was, when it has more lines than a list holds words, or when
// a line is too long for a word: the list could not be saved.
ReadResult wordsOfText(const TextFiles::TextResult &read, const QString &fileName)
{
    if (!read.ok())
        return openFailed(read.message.isEmpty() ? ReadProblemMessage(fileName) : read.message);
    // Counted before the lines are built: a file of line ends is a great many lines.
    if (lineCount(read.text) > kMaxWords)
        return openFailed(ReadProblemMessage(fileName) + tooManyWordsMessage());
    ReadResult result;
    result.words = linesOf(read.text);
    for (qsizetype i = 0; i < result.words.size(); ++i) {
        const QString &word = result.words.at(i);
        // A UTF-16 unit takes at most three bytes in UTF-8: most words need no count.
        if (word.size() * 3 > kMaxWordBytes && word.toUtf8().size() > kMaxWordBytes) {
            return openFailed(QStringLiteral("The word list %1 was not imported: the word %2 on "
                                             "line %3 is too long. A word can hold at most %4 bytes of text; please "
                                             "shorten it.")
                                  .arg(TextFiles::Quoted(fileName), TextFiles::Quoted(TextFiles::ShortForm(word)),
                                       QString::number(i + 1), QString::number(kMaxWordBytes)));
        }
    }
    return result;
}

} // namespace

QString ReadProblemMessage(const QString &filePath)
{
    return QStringLiteral("There were problems reading ") + QFileInfo(filePath).fileName() + QLatin1Char('.');
}

// ---------------------------------------------------------------- word-list file

CoreResult EncodeList(const QStringList &words, QByteArray &out)
{
    out.clear();
    if (const CoreResult counted = checkWordCount(words); !counted.ok())
        return counted;
    QByteArray bytes;
    DocumentCodec::Writer records(bytes);
    for (const QString &word : words) {
        if (!records.putText(word)) {
            return StopResult(CoreResult::Refused,
                              QStringLiteral("The word list was not saved: the word %1 is too "
                                             "long. A word can hold at most %2 bytes of text; please "
                                             "shorten it.")
                                  .arg(TextFiles::Quoted(TextFiles::ShortForm(word)),
                                       QString::number(kMaxWordBytes)));
        }
    }
    out = std::move(bytes);
    return {};
}

ReadResult DecodeList(const QByteArray &bytes)
{
    ReadResult result;
    DocumentCodec::Reader records(bytes);
    QByteArray text;
    while (!records.atEnd()) {
        if (result.words.size() == kMaxWords) {
            // More records follow: far more than any list, refused before they are built.
            result.words.clear();
            result.status = CoreResult::OpenFailed;
            result.styleCode = MessageStyle::OkOnly;
            break;
        }
        if (!records.getString(text)) {
            // The file ends inside this record: keep what came before it.
            result.status = CoreResult::Damaged;
            result.styleCode = MessageStyle::Caution;
            break;
        }
        result.words.append(DocumentCodec::decodeText(text));
    }
    return result;
}

// ---------------------------------------------------------------- plain text

QByteArray EncodeText(const QStringList &words)
{
    QByteArray out;
    for (const QString &word : words) {
        out.append(word.toUtf8());
        out.append('\n');
    }
    return out;
}

ReadResult DecodeText(const QByteArray &bytes, const QString &fileName)
{
    return wordsOfText(TextFiles::DecodeTextFile(bytes, fileName), fileName);
}

// ---------------------------------------------------------------- files

CoreResult SaveList(const QString &filePath, const QStringList &words)
{
    QByteArray bytes;
    const CoreResult encoded = EncodeList(words, bytes);
    if (!encoded.ok())
        return encoded;
    return writeFile(filePath, bytes);
}

CoreResult ExportText(const QString &filePath, const QStringList &words)
{
    if (const CoreResult counted = checkWordCount(words); !counted.ok())
        return counted;
    return writeFile(filePath, EncodeText(words));
}

ReadResult LoadList(const QString &filePath)
{
    ReadResult result;
    QByteArray bytes;
    if (!readFile(filePath, bytes, result))
        return result;
    result = DecodeList(bytes);
    if (result.status == CoreResult::OpenFailed) {
        result.message = ReadProblemMessage(filePath) + tooManyWordsMessage();
    } else if (result.status == CoreResult::Damaged) {
        const qsizetype kept = result.words.size();
        QString what;
        if (kept == 0)
            what = QStringLiteral(" The file ends in the middle of its first word, so no word could be read.");
        else if (kept == 1)
            what = QStringLiteral(" The file ends in the middle of a word; the word before it was read.");
        else
            what = QStringLiteral(" The file ends in the middle of a word; the %1 words before it were read.")
                       .arg(kept);
        result.message = ReadProblemMessage(filePath) + what;
    }
    return result;
}

ReadResult ImportText(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    return wordsOfText(TextFiles::ReadTextFile(filePath), fileName);
}

} // namespace WordListFiles
