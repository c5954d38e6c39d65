// The custom word-list file reader (".lst"): any bytes give the words of their
// complete records, with the damage reported when the last record runs past the end
// (or no word at all for more records than a list holds); the words read save as a
// list and read back the same.
#include "fuzz/FuzzChecks.h"

#include "core/WordListFiles.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const WordListFiles::ReadResult r = WordListFiles::DecodeList(Bytes(data, size));
    Require(r.message.isEmpty(), "the list codec leaves the message to the file reader");
    if (r.status == CoreResult::OpenFailed) {
        // Only a list of more words than any list holds, each taking a byte at least.
        Require(r.words.isEmpty() && qint64(size) > WordListFiles::kMaxWords,
                "only more than 32767 records are refused, and then no word is kept");
        return 0;
    }
    Require(r.status == CoreResult::Ok || r.status == CoreResult::Damaged,
            "a list reads whole, as damaged or not at all");
    // Every record takes its length byte, so there are never more words than bytes.
    Require(r.words.size() <= qsizetype(size) && r.words.size() <= WordListFiles::kMaxWords,
            "each word comes from a record of its own");

    QByteArray written;
    const CoreResult w = WordListFiles::EncodeList(r.words, written);
    if (!w.ok()) {
        bool tooLong = false;
        for (const QString &word : r.words)
            tooLong = tooLong || word.toUtf8().size() > WordListFiles::kMaxWordBytes;
        Require(w.status == CoreResult::Refused && tooLong && written.isEmpty(),
                "the writer refuses only a word longer than a record holds (a list it read has no "
                "more words than a list holds)");
        return 0;
    }
    const WordListFiles::ReadResult back = WordListFiles::DecodeList(written);
    Require(back.ok() && back.words == r.words, "a saved list reads back the same");
    QByteArray again;
    Require(WordListFiles::EncodeList(back.words, again).ok() && again == written,
            "saving a list read back gives the same bytes");
    return 0;
}
