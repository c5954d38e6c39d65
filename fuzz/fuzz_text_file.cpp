// The plain-text passage reader: any bytes are either refused as no text, leaving
// the passage empty, or become a passage whose tokens, put back together, are the
// text as the program takes it in (UTF-16 after its byte-order mark, else UTF-8,
// else Windows-1252, line ends turned into LF, a leading byte-order mark dropped,
// no character split); every word is a candidate word, nothing is a gap, and making
// gaps keeps the passage sound.
#include "fuzz/FuzzChecks.h"

#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/TextFiles.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    ClozeDataClass p;
    p.Reset();
    const CoreResult decoded = TextFiles::Decode(bytes, p);
    const TextFiles::TextResult read = TextFiles::DecodeTextFile(bytes, QStringLiteral("fuzz.txt"));
    Require(decoded.status == read.status, "the passage reader reads as every text coming in is read");
    if (!read.ok()) {
        Require(read.message == TextFiles::NotTextMessage(QStringLiteral("fuzz.txt")), "a refusal says why");
        Require(p.TotalWordCount == 0 && p.Words.size() == 1, "a refused text leaves the passage empty");
        return 0;
    }
    Require(!read.text.contains(QChar(u'\0')), "a text holds no NUL character");
    Require(!bytes.contains('\0') || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"),
            "only a UTF-16 text holds NUL bytes");
    for (qsizetype i = 0; i < read.text.size(); ++i) {
        const QChar c = read.text.at(i);
        if (c.isHighSurrogate())
            Require(i + 1 < read.text.size() && read.text.at(++i).isLowSurrogate(), "no character is split");
        else
            Require(!c.isLowSurrogate(), "no character is split");
    }
    CheckPassage(p);
    Require(p.SelectedWordCount == 0 && p.EditedWords == p.Words, "a read text has no gap");

    const QString text = read.text;
    Require(!text.contains(u'\r'), "incoming text has LF line ends only");
    QString joined;
    joined.reserve(text.size());
    int64_t next = 1;
    bool lastWasWord = false;
    for (int64_t k = 1; k <= p.TotalWordCount; ++k) {
        const QString &token = p.Words.at(k);
        Require(!token.isEmpty(), "no token is empty");
        joined += token;
        const bool candidate = next <= p.RemovedWordCount && p.WordPositions.at(next) == k;
        if (candidate)
            ++next;
        Require(candidate == Globals::IsWord(token), "exactly the words are candidate words");
        if (candidate) {
            Require(!lastWasWord, "a word runs as far as its word characters");
            for (const QChar c : token)
                Require(Globals::IsWordChar(c.unicode()), "a word holds word characters only");
        } else {
            Require(token.size() == 1 && !Globals::IsWordChar(token.at(0).unicode()),
                    "a separator is one character");
        }
        lastWasWord = candidate;
    }
    Require(joined == text, "the tokens put together give the text");

    // Word operations on any passage keep it sound. (Saving and reopening passages
    // is checked by the document and old-document targets, whose tokens are freer
    // than these; left out here, it keeps this target fast.)
    ClozeOps::RemoveNthWord(p, int64_t(size % 5) + 1);
    CheckGapsShown(p, p.Words);
    return 0;
}
