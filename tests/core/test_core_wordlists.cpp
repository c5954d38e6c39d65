// Custom word lists: the word-list file codec and the plain-text codec byte for byte,
// the file readers and writers with hostile input, and applying a list to a passage.

#include "core/ClozeDataClass.h"
#include "core/ClozeOps.h"
#include "core/Tokenizer.h"
#include "core/WordListFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Expected file contents are given in hex so that each length byte and each UTF-8 byte can be
// seen.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Returns a marker rather than an empty array when the file cannot be opened, so a missing file
// never compares equal to an expected empty content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failing check here records the failure and leaves only this helper; the calling slot keeps
// running.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The candidate words that are gaps, in passage order, each with its shown marker.
QStringList gapsOf(const ClozeDataClass &p)
{
    QStringList out;
    // Walks candidates 1 to RemovedWordCount and keeps those whose WordStatus is set. Each kept
    // entry is the candidate, then "=", then its edited token cut after the first "}". An edited
    // token that starts "{1}" therefore shows as "The={1}".
    for (int64_t k = 1; k <= p.RemovedWordCount; ++k) {
        if (p.WordStatus[k])
            out << p.TaggedWords[k] + QLatin1Char('=') + p.EditedWords[p.WordPositions[k]].section(u'}', 0, 0)
                    + QLatin1Char('}');
    }
    return out;
}

// Each call parses into a new passage, so every test starts with no gaps.
ClozeDataClass passageOf(const QString &text)
{
    ClozeDataClass p;
    Tokenizer::ParseText(p, text);
    return p;
}

} // namespace

// Byte-array codecs are checked first, then the file readers and writers in temporary folders,
// then ClozeOps::RemoveListedWords on parsed passages.
class TestCoreWordLists : public QObject
{
    Q_OBJECT
private slots:
    // ---- word-list file codec -------------------------------------------------------

    void encodeList_data()
    {
        // These rows fix the list-file format. Each word is one length byte holding its UTF-8 byte
        // count, followed by those bytes, with no header and no separator, so "cat" is 03 63 61
        // 74. The empty list is zero bytes, and an empty word is the single byte 00. Duplicates,
        // case and blanks are kept.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cat and mouse") << QStringList{"cat", "mouse"} << hex("03636174056d6f757365");
        QTest::newRow("empty list") << QStringList{} << QByteArray();
        QTest::newRow("empty words") << QStringList{"", "a", ""} << hex("00016100");
        QTest::newRow("duplicates and case kept") << QStringList{"Cat", "cat", "Cat"} << hex("034361740363617403436174");
        QTest::newRow("accented") << QStringList{QStringLiteral("café"), QStringLiteral("Über")}
                                  << hex("05636166c3a905c39c626572");
        QTest::newRow("cyrillic") << QStringList{QStringLiteral("кот")} << hex("06d0bad0bed182");
        // The cat emoji is two QChars but four UTF-8 bytes, f09f9088, so the length byte counts
        // bytes and not characters.
        QTest::newRow("chinese and emoji") << QStringList{QStringLiteral("猫"), QStringLiteral("🐈")}
                                           << hex("03e78cab04f09f9088");
        QTest::newRow("blanks kept") << QStringList{" a b "} << hex("052061206220");
        // The length byte ff followed by 255 bytes is the longest word one length byte can
        // announce.
        QTest::newRow("255 bytes") << QStringList{QString(255, u'x')} << (hex("ff") + QByteArray(255, 'x'));
        // A word of a passage may start with U+FEFF; it must still match after reopening.
        QTest::newRow("byte-order mark starting a word")
            << QStringList{QStringLiteral("\uFEFFcat"), QStringLiteral("\uFEFF")} << hex("06efbbbf63617403efbbbf");
    }

    void encodeList()
    {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, bytes);
        // The array starts as "junk", so an exact match shows that EncodeList replaces the
        // contents rather than appending.
        QByteArray out("junk");
        QVERIFY(WordListFiles::EncodeList(words, out).ok());
        // Hex with blanks makes a mismatch print byte by byte.
        QCOMPARE(out.toHex(' '), bytes.toHex(' '));
        // And back again, word for word.
        const WordListFiles::ReadResult read = WordListFiles::DecodeList(out);
        QCOMPARE(read.status, CoreResult::Ok);
        QCOMPARE(read.words, words);
        QVERIFY(read.message.isEmpty());
    }

    // The limit is counted in UTF-8 bytes. 256 ASCII letters, 128 é at two bytes each and 86 猫 at
    // three bytes each (258 bytes) are all over 255. The message names the word by its first 40
    // characters plus an ellipsis.
    void encodeListRefusesLongWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("named");
        QTest::newRow("256 ASCII bytes") << QString(256, u'a') << QString(40, u'a') + QChar(0x2026);
        // 128 two-byte letters: 128 characters but 256 bytes.
        QTest::newRow("256 bytes of é") << QString(128, QChar(0xE9)) << QString(40, QChar(0xE9)) + QChar(0x2026);
        QTest::newRow("86 three-byte letters") << QString(86, QChar(0x732B))
                                                << QString(40, QChar(0x732B)) + QChar(0x2026);
        // A word that looks like a place holder of the message is quoted as it is.
        QTest::newRow("a word with %2 in it") << QStringLiteral("%2") + QString(254, u'a')
                                               << QStringLiteral("%2") + QString(38, u'a') + QChar(0x2026);
    }

    void encodeListRefusesLongWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, named);
        // On refusal the output must end up empty, neither half written nor left as "junk".
        QByteArray out("junk");
        // The long word sits between two good ones, so the whole list is refused even after
        // "before" has been encoded.
        const CoreResult r = WordListFiles::EncodeList({"before", word, "after"}, out);
        QCOMPARE(r.status, CoreResult::Refused);
        QVERIFY(out.isEmpty());
        QVERIFY2(r.message.contains(named), qPrintable(r.message));
        QVERIFY(r.message.contains(QStringLiteral("255")));
        QCOMPARE(r.styleCode, MessageStyle::Stop);
    }

    // Cuts an encoded list at every length from 0 to its full size. The records "cat" (1+3), ""
    // (1), "Äpfel" (1+6) and "mouse" (1+5) give the boundaries 0, 4, 5, 12 and 18.
    void decodeTruncatedAtEveryOffset()
    {
        const QStringList words{"cat", "", QStringLiteral("Äpfel"), "mouse"};
        QByteArray bytes;
        QVERIFY(WordListFiles::EncodeList(words, bytes).ok());
        // Record boundaries: the offsets at which a record starts or the file ends.
        QList<qsizetype> boundaries{0};
        for (const QString &w : words)
            boundaries << boundaries.last() + 1 + w.toUtf8().size();
        QCOMPARE(boundaries.last(), bytes.size());

        // Each cut must return exactly the words whose records end at or before it, and it reports
        // Ok only on a boundary. For example, cut 8 keeps "cat" and "" and is Damaged, while cut
        // 12 keeps three words and is Ok.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const WordListFiles::ReadResult read = WordListFiles::DecodeList(bytes.left(cut));
            qsizetype complete = 0;
            // Counts the boundaries after 0 that the cut reaches, which is the number of complete
            // records.
            while (complete + 1 < boundaries.size() && boundaries[complete + 1] <= cut)
                ++complete;
            QCOMPARE(read.words, words.mid(0, complete));
            QCOMPARE(read.status, boundaries.contains(cut) ? CoreResult::Ok : CoreResult::Damaged);
        }
    }

    // Bad UTF-8 is not an error: invalid bytes become U+FFFD and the read stays Ok. Only a length
    // that runs past the end is Damaged. For example, ff announces 255 bytes while 3 remain, and
    // in "good then runaway" 01 61 gives "a" and then 02 announces two bytes when one is left.
    void decodeHostileBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("invalid UTF-8") << hex("02ff61") << QStringList{QStringLiteral("\uFFFDa")} << false;
        // The two literals join into 01 61 01 80: the word "a", then a one-byte word holding only
        // the continuation byte 80.
        QTest::newRow("lone continuation byte") << hex("0161" "0180") << QStringList{"a", QStringLiteral("\uFFFD")}
                                                << false;
        QTest::newRow("length 255, 3 bytes left") << hex("ff616263") << QStringList{} << true;
        // A text file chosen as a list: "hi\n" starts with 0x68 = 104 bytes announced.
        QTest::newRow("text file") << QByteArray("hi\n") << QStringList{} << true;
        QTest::newRow("good then runaway") << hex("0161" "0262") << QStringList{"a"} << true;
    }

    void decodeHostileBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(bool, damaged);
        const WordListFiles::ReadResult read = WordListFiles::DecodeList(bytes);
        QCOMPARE(read.words, words);
        QCOMPARE(read.status, damaged ? CoreResult::Damaged : CoreResult::Ok);
    }

    // ---- plain-text codec -----------------------------------------------------------

    void decodeText_data()
    {
        // Line ends may be CRLF, a lone CR or a lone LF, in any mix. A final line end adds no
        // word, but an empty line between two ends gives "". An empty file gives no words, while
        // "\n" gives one empty word. A leading UTF-8 byte-order mark is dropped and blanks are
        // kept.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("CRLF with empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("LF, final line end") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR, final line end") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("no final line end") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\n") << QStringList{""};
        QTest::newRow("two line ends") << QByteArray("\r\n\r\n") << QStringList{"", ""};
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFone\n") << QStringList{"one"};
        QTest::newRow("blanks kept") << QByteArray(" a \n") << QStringList{" a "};
        // A file that is not UTF-8 is Windows-1252, as older lists from other programs are.
        QTest::newRow("not UTF-8") << QByteArray("\xFFx\n") << QStringList{QStringLiteral("\u00FFx")};
        // In Windows-1252, E9 is é and EF is ï.
        QTest::newRow("Latin-1 accents") << QByteArray("caf\xE9\r\nna\xEFve\n")
                                         << QStringList{QStringLiteral("café"), QStringLiteral("naïve")};
        QTest::newRow("accented") << QByteArray("caf\xC3\xA9\n") << QStringList{QStringLiteral("café")};
        // As Windows Notepad saves "Unicode": UTF-16 LE after its byte-order mark.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0\r\0\n\0\x2B\x73\n\0", 18)
                                   << QStringList{QStringLiteral("café"), QStringLiteral("\u732B")};
    }

    void decodeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QCOMPARE(WordListFiles::DecodeText(bytes, QStringLiteral("words.txt")).words, words);
    }

    // The writer uses UTF-8 with no byte-order mark and ends every word, the last included, with
    // LF. An empty list is zero bytes, while one empty word is "\n", so the two read back
    // differently.
    void encodeText_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a, empty, b") << QStringList{"a", "", "b"} << QByteArray("a\n\nb\n");
        QTest::newRow("empty list") << QStringList{} << QByteArray();
        QTest::newRow("one empty word") << QStringList{""} << QByteArray("\n");
        QTest::newRow("no byte-order mark") << QStringList{QStringLiteral("café")} << QByteArray("caf\xC3\xA9\n");
        // Written as it is; the import then refuses it by name, as no list file holds it.
        QTest::newRow("long word") << QStringList{QString(300, u'w')} << QByteArray(300, 'w') + '\n';
    }

    void encodeText()
    {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, bytes);
        const QByteArray out = WordListFiles::EncodeText(words);
        QCOMPARE(out, bytes);
        const WordListFiles::ReadResult back = WordListFiles::DecodeText(out, QStringLiteral("words.txt"));
        // The 300-byte word cannot come back: DecodeText answers OpenFailed for a line longer than
        // 255 bytes.
        if (QTest::currentDataTag() == QByteArray("long word"))
            QCOMPARE(back.status, CoreResult::OpenFailed);
        else
            QCOMPARE(back.words, words);
    }

    // ---- files ----------------------------------------------------------------------

    void fileRoundTrips()
    {
        // The blank in the file name, the empty word, the non-ASCII words and the repeated "cat"
        // must all survive both file formats, and ExportText must write exactly the bytes
        // EncodeText gives.
        QTemporaryDir dir;
        const QStringList words{"cat", "", QStringLiteral("Übermut"), QStringLiteral("кот"), "cat"};
        const QString list = dir.filePath("week 3.lst");
        QVERIFY(WordListFiles::SaveList(list, words).ok());
        QCOMPARE(WordListFiles::LoadList(list).words, words);
        const QString text = dir.filePath("week 3.txt");
        QVERIFY(WordListFiles::ExportText(text, words).ok());
        QCOMPARE(fileBytes(text), WordListFiles::EncodeText(words));
        const WordListFiles::ReadResult imported = WordListFiles::ImportText(text);
        QCOMPARE(imported.status, CoreResult::Ok);
        QCOMPARE(imported.words, words);

        // The empty list is a file of 0 bytes and reads back empty.
        QVERIFY(WordListFiles::SaveList(list, {}).ok());
        QCOMPARE(QFileInfo(list).size(), 0);
        const WordListFiles::ReadResult empty = WordListFiles::LoadList(list);
        QCOMPARE(empty.status, CoreResult::Ok);
        QVERIFY(empty.words.isEmpty());
    }

    // The file starts as the single record "cat". A refused save must leave those bytes as they
    // are, with no other file appearing in the folder.
    void saveRefusedLeavesOldFile()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath("old.lst");
        writeBytes(list, hex("03636174"));
        const CoreResult r = WordListFiles::SaveList(list, {"dog", QString(256, u'z')});
        QCOMPARE(r.status, CoreResult::Refused);
        QCOMPARE(fileBytes(list), hex("03636174"));
        // Nothing was left beside it either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.lst"});
    }

    // A missing parent folder, and a folder standing at the file's path, both give WriteFailed
    // without a message.
    void writeFailures()
    {
        QTemporaryDir dir;
        const QString missingFolder = dir.filePath("no such folder/list.lst");
        const CoreResult save = WordListFiles::SaveList(missingFolder, {"a"});
        QCOMPARE(save.status, CoreResult::WriteFailed);
        QVERIFY(save.message.isEmpty()); // the editor shows its own save-failure text
        QCOMPARE(WordListFiles::ExportText(dir.filePath("no such folder/list.txt"), {"a"}).status,
                 CoreResult::WriteFailed);
        // A folder in the way of the file.
        QVERIFY(QDir(dir.path()).mkdir("taken.lst"));
        QCOMPARE(WordListFiles::SaveList(dir.filePath("taken.lst"), {"a"}).status, CoreResult::WriteFailed);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("too large") << "large";
    }

    // Four kinds of path that both readers must turn away with OpenFailed and no words: a missing
    // file, a folder, a named pipe, and a file one byte over kMaxFileBytes.
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("words.lst");
        if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("words.lst"));
        } else if (kind == "pipe") {
            // Opening a pipe for reading would wait for a writer: the reader must not.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "large") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(WordListFiles::kMaxFileBytes + 1)); // sparse: costs no disk
        }
        // Both readers open their message with this sentence, which names the file by its file
        // name only.
        const QString problem = QStringLiteral("There were problems reading words.lst.");
        // A text larger than a text file may be is refused as every text coming in is.
        const QString textProblem = kind == "large"
            ? QStringLiteral("The file \u201Cwords.lst\u201D is too large to open as text: a text file can hold at most 256 KB.")
            : problem;
        const WordListFiles::ReadResult reads[] = {WordListFiles::LoadList(path), WordListFiles::ImportText(path)};
        for (const WordListFiles::ReadResult &read : reads) {
            QCOMPARE(read.status, CoreResult::OpenFailed);
            QVERIFY(read.words.isEmpty());
        }
        // A file too large says so, after the reader's own opening words.
        QCOMPARE(reads[0].message, kind == "large" ? problem + QStringLiteral(" The file is too large for a word list: "
                                                                              "a word-list file can hold at most 16 MB.")
                                                   : problem);
        QCOMPARE(reads[1].message, textProblem);
    }

    // A plain-text list is read as every text coming in: a file larger than a text
    // file may be is refused unread, a file that is no text is refused, and a line too
    // long for a word is refused by name, as the writer refuses such a word.
    void importRefusals_data()
    {
        // When size is nonzero, the file is that many "x" bytes forming one line with no line end;
        // otherwise the file is bytes. An empty message means the import succeeds with three
        // words.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // of a file of one long line, when bytes are empty
        QTest::addColumn<QString>("message");
        const QString tooLong = QStringLiteral("The word list \u201Cwords.txt\u201D was not imported: the word \u201C%1\u201D "
                                               "on line %2 is too long. A word can hold at most 255 bytes of text; "
                                               "please shorten it.");
        // A 255-byte line is the longest word accepted, so "a", that line and "b" make the three
        // words.
        QTest::newRow("a word of 255 bytes") << QByteArray("a\n" + QByteArray(255, 'w') + "\nb") << qint64(0) << "";
        QTest::newRow("a word of 256 bytes")
            << QByteArray("a\n" + QByteArray(256, 'w') + "\nb") << qint64(0)
            << tooLong.arg(QString(40, u'w') + QChar(0x2026)).arg(2);
        // 128 letters of two bytes each in UTF-8, from a Windows-1252 file of 128 bytes.
        QTest::newRow("Windows-1252, 256 bytes in UTF-8")
            << QByteArray("a\r\nb\r\n" + QByteArray(128, '\xE9')) << qint64(0)
            << tooLong.arg(QString(40, QChar(0xE9)) + QChar(0x2026)).arg(3);
        QTest::newRow("a line of 256 KB") << QByteArray() << qint64(256 * 1024)
                                          << tooLong.arg(QString(40, u'x') + QChar(0x2026)).arg(1);
        // 15 MB is under the word-list limit but over the 256 KB text limit, so the size message
        // comes first.
        QTest::newRow("a line of 15 MB")
            << QByteArray() << qint64(15 * 1024 * 1024)
            << QStringLiteral("The file \u201Cwords.txt\u201D is too large to open as text: a text file can hold at most 256 KB.");
        // The explicit length of 9 keeps the NUL byte, which marks the file as not text.
        QTest::newRow("a NUL byte") << QByteArray("cat\ndog\0\n", 9) << qint64(0)
                                    << QStringLiteral("The file \u201Cwords.txt\u201D is not a text file, so it cannot be opened as text.");
    }

    void importRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("words.txt");
        writeBytes(path, size ? QByteArray(size, 'x') : bytes);
        const WordListFiles::ReadResult read = WordListFiles::ImportText(path);
        QCOMPARE(read.message, message);
        if (message.isEmpty()) {
            QCOMPARE(read.status, CoreResult::Ok);
            QCOMPARE(read.words.size(), 3);
        } else {
            QCOMPARE(read.status, CoreResult::OpenFailed);
            QVERIFY(read.words.isEmpty());
        }
    }

    // A small file can announce a great many words: each byte of a file of zero bytes
    // is an empty word, each line end of a text file a line. Beyond kMaxWords the file
    // is refused whole, and a list that long is never written.
    void wordCountLimit_data()
    {
        QTest::addColumn<bool>("text");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("refused");
        const int max = WordListFiles::kMaxWords;
        QTest::newRow("list file, most words") << false << max << false;
        QTest::newRow("list file, one word more") << false << max + 1 << true;
        // A file of exactly kMaxFileBytes zero bytes passes the size limit, but each zero byte is
        // an empty word, so the word-count limit refuses it.
        QTest::newRow("list file, 16 MiB of zero bytes") << false << int(WordListFiles::kMaxFileBytes) << true;
        QTest::newRow("text, most lines") << true << max << false;
        QTest::newRow("text, one line more") << true << max + 1 << true;
    }

    void wordCountLimit()
    {
        QFETCH(bool, text);
        QFETCH(int, words);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(text ? "many.txt" : "many.lst");
        // For a list file, each zero byte is an empty-word record; for text, each line feed ends
        // one empty line, which is one word.
        writeBytes(path, QByteArray(words, text ? '\n' : '\0'));
        const WordListFiles::ReadResult read = text ? WordListFiles::ImportText(path) : WordListFiles::LoadList(path);
        if (refused) {
            QCOMPARE(read.status, CoreResult::OpenFailed);
            QVERIFY(read.words.isEmpty());
            QVERIFY2(read.message.startsWith(QStringLiteral("There were problems reading %1.").arg(QFileInfo(path).fileName())),
                     qPrintable(read.message));
            // The messages for this limit name 32767.
            QVERIFY2(read.message.contains(QStringLiteral("32767")), qPrintable(read.message));
        } else {
            QCOMPARE(read.status, CoreResult::Ok);
            QCOMPARE(read.words.size(), qsizetype(words));
        }

        // The writers refuse a list the readers would refuse, before touching the file.
        if (words > WordListFiles::kMaxWords + 1)
            return; // the same limit: its edge is enough
        // The list is that many copies of "w", so only its length matters.
        const QStringList list(words, QStringLiteral("w"));
        const QString out = dir.filePath("out");
        const CoreResult written = text ? WordListFiles::ExportText(out, list) : WordListFiles::SaveList(out, list);
        QCOMPARE(written.status, refused ? CoreResult::Refused : CoreResult::Ok);
        // A refused write creates no file at all.
        QCOMPARE(QFile::exists(out), !refused);
        if (refused)
            QVERIFY2(written.message.contains(QStringLiteral("32767")), qPrintable(written.message));
    }

    // 05 63 announces five bytes with one left, so no word is kept. 01 61 05 keeps "a" before an
    // empty length-5 record. 01 61 01 62 ff 00 00 keeps "a" and "b" before ff, which announces 255
    // bytes with two left. The message wording follows the count kept.
    void damagedFileKeepsCompleteWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("says");
        QTest::newRow("none kept") << hex("0563") << QStringList{} << "no word could be read";
        QTest::newRow("one kept") << hex("016105") << QStringList{"a"} << "the word before it was read";
        QTest::newRow("two kept") << hex("01610162ff0000") << QStringList{"a", "b"} << "the 2 words before it were read";
    }

    void damagedFileKeepsCompleteWords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath("cut.lst");
        writeBytes(path, bytes);
        const WordListFiles::ReadResult read = WordListFiles::LoadList(path);
        // A damaged list is Damaged rather than OpenFailed, and it still hands back every complete
        // word.
        QCOMPARE(read.status, CoreResult::Damaged);
        QCOMPARE(read.words, words);
        QVERIFY2(read.message.startsWith(QStringLiteral("There were problems reading cut.lst. ")), qPrintable(read.message));
        QVERIFY2(read.message.contains(says), qPrintable(read.message));
    }

    // ---- applying a list to a passage -------------------------------------------------

    void removeListedWords_data()
    {
        // Matching compares whole tokens and ignores case, so every occurrence becomes a gap. Gaps
        // are numbered from 1 in passage order, whatever the list order, and added is the number
        // of new gaps. An empty word or " one" matches nothing, since no candidate is empty or
        // holds a blank.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("gaps");
        QTest::addColumn<int>("added");
        QTest::newRow("case ignored, every occurrence")
            << "The cat saw the CAT. THE end" << QStringList{"the", "Cat"}
            << QStringList{"The={1}", "cat={2}", "the={3}", "CAT={4}", "THE={5}"} << 5;
        // "catalogue" and "scat" contain "cat" but are other tokens, so only the token "cat"
        // becomes a gap.
        QTest::newRow("whole words only") << "cat catalogue scat" << QStringList{"cat"} << QStringList{"cat={1}"} << 1;
        QTest::newRow("numbered in passage order") << "one two three" << QStringList{"three", "one"}
                                                   << QStringList{"one={1}", "three={2}"} << 2;
        QTest::newRow("no word of the passage") << "one two" << QStringList{"three"} << QStringList{} << 0;
        QTest::newRow("empty list") << "one two" << QStringList{} << QStringList{} << 0;
        QTest::newRow("empty word matches nothing") << "one two" << QStringList{""} << QStringList{} << 0;
        QTest::newRow("blanks are part of the word") << "one two" << QStringList{" one"} << QStringList{} << 0;
        // Case is also ignored beyond ASCII, for Latin and Greek capitals alike.
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Äpfel und ÄPFEL, Σοφία")
                                              << QStringList{QStringLiteral("äpfel"), QStringLiteral("ΣΟΦΊΑ")}
                                              << QStringList{QStringLiteral("Äpfel={1}"), QStringLiteral("ÄPFEL={2}"),
                                                             QStringLiteral("Σοφία={3}")}
                                              << 3;
    }

    void removeListedWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        QFETCH(QStringList, gaps);
        QFETCH(int, added);
        ClozeDataClass p = passageOf(text);
        QCOMPARE(ClozeOps::RemoveListedWords(p, list), int64_t(added));
        QCOMPARE(gapsOf(p), gaps);
        // The selected count equals the number of gaps shown.
        QCOMPARE(p.SelectedWordCount, int64_t(gaps.size()));
        // Applying the same list again adds nothing and changes nothing.
        QCOMPARE(ClozeOps::RemoveListedWords(p, list), int64_t(0));
        QCOMPARE(gapsOf(p), gaps);
    }

    void removeListedWordsKeepsGaps()
    {
        // Candidate 4, delta, is made a gap first. The list then adds only beta, and the gaps are
        // renumbered in passage order, so beta becomes {1} and delta {2}.
        ClozeDataClass p = passageOf(QStringLiteral("alpha beta gamma delta"));
        QVERIFY(ClozeOps::UpdateWordStatus(p, 4)); // delta is a gap before the list
        QCOMPARE(ClozeOps::RemoveListedWords(p, {"BETA", "delta"}), int64_t(1));
        QCOMPARE(gapsOf(p), (QStringList{"beta={1}", "delta={2}"}));
    }

    void removeListedWordsAgreesWithCompare()
    {
        // The list matches exactly the words that an ordinary comparison ignoring case
        // calls equal.
        const QStringList words{QStringLiteral("straße"), QStringLiteral("STRASSE"), QStringLiteral("ǅemal"),
                                QStringLiteral("ǆemal"), QStringLiteral("İstanbul"), QStringLiteral("istanbul"),
                                QStringLiteral("σοφίας"), QStringLiteral("ΣΟΦΊΑΣ"), QStringLiteral("ﬁne"),
                                QStringLiteral("FINE"), QStringLiteral("𐐀x"), QStringLiteral("𐐨X")};
        // Each word in turn is the whole list against a passage of all twelve words. Every
        // candidate's gap status must equal what a case-insensitive QString::compare decides, for
        // pairs such as "straße"/"STRASSE", the dotted capital I, final sigma, the "ﬁ" ligature
        // and the four-byte Deseret letters.
        for (const QString &listed : words) {
            // The passage is parsed again for each list word, so no gap left by an earlier word
            // carries over.
            ClozeDataClass p = passageOf(words.join(u' '));
            ClozeOps::RemoveListedWords(p, {listed});
            for (int64_t k = 1; k <= p.RemovedWordCount; ++k) {
                const bool equal = QString::compare(listed, p.TaggedWords[k], Qt::CaseInsensitive) == 0;
                QVERIFY2(p.WordStatus[k] == equal, qPrintable(listed + " / " + p.TaggedWords[k]));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCoreWordLists)
#include "test_core_wordlists.moc"
