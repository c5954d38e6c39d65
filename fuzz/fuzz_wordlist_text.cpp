// The plain-text word-list import: any bytes are refused whole or give one word per
// line (CR, LF and CRLF end a line), each of which a list file holds; an exported
// list imports as the same words, and an imported list saved as a word-list file
// opens as the same words.
#include "fuzz/FuzzChecks.h"

#include "core/TextFiles.h"
#include "core/WordListFiles.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QStringLiteral("fuzz.txt");
    const WordListFiles::ReadResult read = WordListFiles::DecodeText(Bytes(data, size), name);
    if (!read.ok()) {
        Require(read.status == CoreResult::OpenFailed && read.words.isEmpty() && read.message.contains(name),
                "a refused list has no words and a message naming the file");
        return 0;
    }
    const QStringList &words = read.words;
    for (const QString &word : words) {
        Require(!word.contains(u'\n') && !word.contains(u'\r'), "a word holds no line end");
        Require(word.toUtf8().size() <= WordListFiles::kMaxWordBytes, "an imported word fits a list file");
    }

    const WordListFiles::ReadResult exported = WordListFiles::DecodeText(WordListFiles::EncodeText(words), name);
    // The export can be a character shorter than the text it came from (a byte-order
    // mark that starts the first word is taken for the file's own, see below): its
    // share of control characters can then pass the limit of text.
    if (!exported.ok()) {
        Require(exported.message == TextFiles::NotTextMessage(name), "an exported list imports unless it is no text");
        return 0;
    }
    const QStringList back = exported.words;
    // The one change on the way: byte-order marks that start the first word stand at
    // the start of the exported file, where the import takes them for the file's own
    // mark.
    auto withoutMarks = [](QStringList list) {
        if (!list.isEmpty()) {
            QString &first = list.first();
            qsizetype n = 0;
            while (n < first.size() && first.at(n) == QChar(0xFEFF))
                ++n;
            first.remove(0, n);
        }
        return list;
    };
    Require(withoutMarks(back) == withoutMarks(words), "an exported list imports as the same words");

    // An imported list saved as a word-list file opens as the same words.
    QByteArray saved;
    if (WordListFiles::EncodeList(words, saved).ok()) {
        const WordListFiles::ReadResult reopened = WordListFiles::DecodeList(saved);
        Require(reopened.ok() && reopened.words == words, "an imported list saves and opens as the same words");
    }
    return 0;
}
