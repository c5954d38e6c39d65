// The plain-text word-list import: any bytes give one word per line (CR, LF and
// CRLF end a line), an exported list imports as the same words, and an imported
// list saved as a word-list file opens as the same words.
#include "fuzz/FuzzChecks.h"

#include "core/WordListFiles.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList words = WordListFiles::DecodeText(Bytes(data, size));
    for (const QString &word : words)
        Require(!word.contains(u'\n') && !word.contains(u'\r'), "a word holds no line end");

    const QStringList back = WordListFiles::DecodeText(WordListFiles::EncodeText(words));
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
