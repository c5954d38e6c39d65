/*
 * Tests how the old-format importer, the plain-text loader and the document loaders turn file
 * bytes into a ClozeDataClass passage, or refuse them with a CoreResult status, message and style.
 * Most cases write their bytes to a new file in a QTemporaryDir through writeFile. Each then runs
 * one reader and checks the status, the tokens from index 1 on and the gap count in
 * SelectedWordCount. Passages are seeded first with player options such as Randomize, so the tests
 * can show that readers keep those options while replacing or clearing the content. Two tests
 * measure the bytes read and the peak memory, and they drop those checks where the figures cannot
 * be had.
 */
#include "core/ClozeDataClass.h"
#include "core/ClozeDocument.h"
#include "core/OldClozeImport.h"
#include "core/TextFiles.h"

#include "PeakMemory.h"
#include "WorkMeasures.h"


#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A passage counts as empty when all three counts are zero and each of the five parallel arrays
// holds exactly one element. Tokens start at index 1, so a size of one means no tokens.
bool isEmptyPassage(const ClozeDataClass &p)
{
    return p.TotalWordCount == 0 && p.RemovedWordCount == 0 && p.SelectedWordCount == 0
        && p.Words.size() == 1 && p.EditedWords.size() == 1 && p.TaggedWords.size() == 1
        && p.WordStatus.size() == 1 && p.WordPositions.size() == 1;
}

QStringList tokens(const ClozeDataClass &p)
{
    // Skips element 0 so the list holds only tokens; an empty passage gives an empty list.
    return QStringList(p.Words.begin() + 1, p.Words.end());
}

QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    // The static counter gives every call a new name (f1, f2, …) for the whole test run, so no two
    // calls share a path.
    static int n = 0;
    const QString path = dir.filePath(QStringLiteral("f%1").arg(++n));
    QFile f(path);
    // If the open fails, nothing is written but the path is still returned, and the reader under
    // test reports the problem.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Laid out as two count lines, the three stored tokens with ^^ read back as a line-end token, the
// three shown tokens, two flag lines (0, 1), then the positions 1 and 3. The single flag of 1
// gives the one gap the rows expect.
const QByteArray kOldDoc = "3\n2\nHi\n^^\nyou\nHi\n^^\n{1}________________\n0\n1\n1\n3\n";

} // namespace

class TestCoreImport : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the file bytes, the expected status, the expected tokens and the expected gap
    // count. NotValid rows may keep decoded tokens, as the one-token row does; only Damaged rows
    // must come back empty.
    void oldDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("gaps");

        const QStringList hiYou{"Hi", "\n", "you"};
        QTest::newRow("LF") << kOldDoc << int(CoreResult::Ok) << hiYou << 1;
        // CRLF, CR and LF line ends must all decode to the same three tokens.
        QTest::newRow("CRLF") << QByteArray(kOldDoc).replace("\n", "\r\n") << int(CoreResult::Ok) << hiYou << 1;
        QTest::newRow("CR") << QByteArray(kOldDoc).replace("\n", "\r") << int(CoreResult::Ok) << hiYou << 1;
        QTest::newRow("BOM, no final line end")
            << QByteArray("\xEF\xBB\xBF") + kOldDoc.chopped(1) << int(CoreResult::Ok) << hiYou << 1;
        QTest::newRow("lines after the last position ignored")
            << kOldDoc + "junk\n42\n" << int(CoreResult::Ok) << hiYou << 1;
        // Counts and positions are truncated: 3.7 gives 3, 2.2 gives 2 and 1.9 gives 1. Both flags
        // are 0, so there are no gaps.
        QTest::newRow("fractional counts truncated")
            << QByteArray("3.7\n2.2\nHi\n^^\nyou\nHi\n^^\nyou\n0\n0\n1.9\n3\n") << int(CoreResult::Ok)
            << hiYou << 0;
        QTest::newRow("blank token") << QByteArray("3\n2\na\n \nb\na\n \nb\n0\n0\n1\n3\n")
                                     << int(CoreResult::Ok) << QStringList{"a", " ", "b"} << 0;
        // The smallest accepted document has two tokens and one flag of 1.
        QTest::newRow("two tokens are valid") << QByteArray("2\n1\na\n.\na\n.\n1\n1\n")
                                              << int(CoreResult::Ok) << QStringList{"a", "."} << 1;
        QTest::newRow("empty file") << QByteArray() << int(CoreResult::NotValid) << QStringList{} << 0;
        QTest::newRow("one token") << QByteArray("1\n1\na\na\n1\n1\n") << int(CoreResult::NotValid)
                                   << QStringList{"a"} << 1;
        QTest::newRow("count not a number") << QByteArray("abc\nxyz\nsome text\n")
                                            << int(CoreResult::NotValid) << QStringList{} << 0;
        // The count parses but asks for far more lines than the file holds, so the file is Damaged
        // rather than NotValid.
        QTest::newRow("count beyond the lines") << QByteArray("30000\n2\nHi\n^^\n")
                                                << int(CoreResult::Damaged) << QStringList{} << 0;
        QTest::newRow("negative count") << QByteArray("-3\n0\n") << int(CoreResult::Damaged)
                                        << QStringList{} << 0;
        // Twenty digits do not fit a 64-bit integer, yet this is reported as Damaged, not as a
        // non-number.
        QTest::newRow("huge count") << QByteArray("99999999999999999999\n0\n")
                                    << int(CoreResult::Damaged) << QStringList{} << 0;
        // Only the position lines are edited. Positions must lie in 1..3 and rise strictly, so 0,
        // 4, a fall (3 then 1) and a repeat (3, 3) are each Damaged.
        QTest::newRow("position 0") << QByteArray(kOldDoc).replace("\n1\n3\n", "\n0\n3\n")
                                    << int(CoreResult::Damaged) << QStringList{} << 0;
        QTest::newRow("position after the last token") << QByteArray(kOldDoc).replace("\n1\n3\n", "\n1\n4\n")
                                                       << int(CoreResult::Damaged) << QStringList{} << 0;
        QTest::newRow("positions out of order") << QByteArray(kOldDoc).replace("\n1\n3\n", "\n3\n1\n")
                                                << int(CoreResult::Damaged) << QStringList{} << 0;
        QTest::newRow("the same position twice") << QByteArray(kOldDoc).replace("\n1\n3\n", "\n3\n3\n")
                                                 << int(CoreResult::Damaged) << QStringList{} << 0;
    }
    void oldDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QStringList, words);
        QFETCH(int, gaps);

        QTemporaryDir dir;
        ClozeDataClass p;
        p.Reset();
        // SelectedWordCount starts at 7, so every row proves that the file's gap count, or 0,
        // replaces it.
        p.Randomize = 1; // the import never touches the player options
        p.SelectedWordCount = 7;
        const CoreResult r = OldClozeImport::ImportCloze(writeFile(dir, bytes), p);
        QCOMPARE(int(r.status), status);
        QCOMPARE(p.Randomize, 1); // not even a damaged file touches the player options
        switch (r.status) {
        case CoreResult::Ok:
            QVERIFY(r.message.isEmpty());
            break;
        case CoreResult::NotValid:
            QCOMPARE(r.message, QStringLiteral("This file is not appear to be a valid Cloze file."));
            QCOMPARE(r.styleCode, MessageStyle::Stop);
            break;
        // Damaged and any other failing status share one message and leave the passage empty.
        default:
            QCOMPARE(r.message, QStringLiteral("There was a problem importing the Cloze Passage."));
            QCOMPARE(r.styleCode, MessageStyle::Stop);
            QVERIFY(isEmptyPassage(p));
            break;
        }
        // This also runs for NotValid rows, so their partly decoded tokens are checked too.
        QCOMPARE(tokens(p), words);
        QCOMPARE(p.SelectedWordCount, gaps);
        QCOMPARE(p.EditedWords.size(), p.Words.size());
        // For each removed word k, the tagged text must equal the stored token at its position,
        // e.g. position 3 gives "you".
        for (int64_t k = 1; k <= p.RemovedWordCount; ++k)
            QCOMPARE(p.TaggedWords[k], p.Words[p.WordPositions[k]]);
    }

    void shownTokensKeptAsStored()
    {
        ClozeDataClass p;
        // Decode works on bytes in memory, with no file involved.
        QVERIFY(OldClozeImport::Decode(kOldDoc, p).ok());
        QCOMPARE(p.EditedWords[2], QStringLiteral("\n"));
        QCOMPARE(p.EditedWords[3], QStringLiteral("{1}________________"));
        QCOMPARE(p.TaggedWords[2], QStringLiteral("you"));
    }

    void flagLines_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("gap");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow(" 1 ") << QByteArray(" 1 ") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void flagLines()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, gap);
        ClozeDataClass p;
        // Builds a two-token document whose only variable is the single flag line. A gap comes
        // only from a flag that reads 1 once spaces are trimmed; "true" and an empty line give
        // none.
        QVERIFY(OldClozeImport::Decode("2\n1\na\nb\na\nb\n" + flag + "\n1\n", p).ok());
        QCOMPARE(p.WordStatus[1], gap);
        QCOMPARE(p.SelectedWordCount, gap ? 1 : 0);
    }

    void missingOldFile()
    {
        ClozeDataClass p;
        // Seeded so the test can show that a failed open still resets the gap count to 0.
        p.SelectedWordCount = 3;
        const CoreResult r = OldClozeImport::ImportCloze(QStringLiteral("/nonexistent/old.clz"), p);
        QCOMPARE(r.status, CoreResult::OpenFailed);
        QCOMPARE(r.message, QStringLiteral("There was a problem importing the Cloze Passage."));
        QCOMPARE(p.SelectedWordCount, 0);
    }

    // A file far larger than any old document (picked by mistake, say) is refused
    // before it is read, at once and without holding its bytes.
    void oversizedOldFileRefusedUnread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.clz"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldDoc);
            // Growing the file to 100 MiB puts it far past kMaxFileBytes, while only the first
            // bytes hold real content.
            QVERIFY(f.resize(100LL * 1024 * 1024)); // sparse: no disk is used
        }
        ClozeDataClass p;
        const qint64 readBefore = WorkMeasures::BytesRead();
        const CoreResult r = OldClozeImport::ImportCloze(path, p);
        // A negative baseline means the read counter is not available here, so only the outcome is
        // checked.
        if (readBefore >= 0) {
            const qint64 read = WorkMeasures::BytesRead() - readBefore;
            QVERIFY2(read < 1024 * 1024, qPrintable(QString::number(read) + " bytes read"));
        }
        QCOMPARE(r.status, CoreResult::Damaged);
        QCOMPARE(r.message, QStringLiteral("There was a problem importing the Cloze Passage."));
        QVERIFY(isEmptyPassage(p));

        // The largest old document a passage can come from still reads.
        QVERIFY(OldClozeImport::kMaxFileBytes >= 2 * 32767 * 257 + 2 * 32767 * 7);
    }

    // A file within that size costs memory in proportion to its bytes, however many
    // lines it holds: 17 MB of line ends used to become 17 million lines first.
    void fileOfLineEndsCostsItsSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lines.clz"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A file of exactly kMaxFileBytes line ends passes the size limit, so the whole
            // decoding path is measured.
            QVERIFY(f.write(QByteArray(OldClozeImport::kMaxFileBytes, '\n')) == OldClozeImport::kMaxFileBytes);
        }
        ClozeDataClass p;
        p.Reset();
        // Reset returns false where peak memory is not measurable. The status checks still run
        // before the skip.
        const bool measured = PeakMemory::Reset();
        const qint64 before = PeakMemory::Kb();
        const CoreResult r = OldClozeImport::ImportCloze(path, p);
        QCOMPARE(r.status, CoreResult::NotValid);
        QCOMPARE(p.TotalWordCount, 0);
        if (!measured)
            QSKIP("the peak memory cannot be measured here");
        const qint64 grown = PeakMemory::Kb() - before;
        // The growth allowed is six times the file size, given in kB.
        QVERIFY2(grown < 6 * OldClozeImport::kMaxFileBytes / 1024, qPrintable(QStringLiteral("%1 kB").arg(grown)));
    }

    void textFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        // Spaces and line ends become tokens of their own between the words.
        const QStringList two{"one", " ", "two", "\n", "three"};
        QTest::newRow("LF, no final line end") << QByteArray("one two\nthree") << two;
        QTest::newRow("CRLF") << QByteArray("one two\r\nthree") << two;
        QTest::newRow("CR") << QByteArray("one two\rthree") << two;
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFone two\nthree") << two;
        QTest::newRow("blank lines, CRLF") << QByteArray("a\r\n\r\nb\r\n")
                                           << QStringList{"a", "\n", "\n", "b", "\n"};
        // The byte 0xFF is not valid UTF-8. It is read as Windows-1252 and becomes U+00FF within
        // the first word.
        QTest::newRow("not UTF-8: Windows-1252") << QByteArray("ab\xff cd")
                                                 << QStringList{QStringLiteral("ab\u00FF"), " ", "cd"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void textFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QTemporaryDir dir;
        ClozeDataClass p;
        p.Reset();
        p.Randomize = 2;
        const CoreResult r = TextFiles::LoadText(writeFile(dir, bytes), p);
        QVERIFY(r.ok());
        QCOMPARE(tokens(p), words);
        // Plain text has no gaps, so the shown tokens equal the stored ones and no gap is counted.
        QCOMPARE(p.EditedWords, p.Words);
        QCOMPARE(p.SelectedWordCount, 0);
        QCOMPARE(p.Randomize, 2);
    }

    void missingTextFile()
    {
        ClozeDataClass p;
        const CoreResult r = TextFiles::LoadText(QStringLiteral("/nonexistent/passage.txt"), p);
        QCOMPARE(r.status, CoreResult::OpenFailed);
        QVERIFY(r.message.isEmpty()); // the caller shows its text-table message
        // OkOnly goes with the empty message, as the caller supplies the wording.
        QCOMPARE(r.styleCode, MessageStyle::OkOnly);
        QVERIFY(isEmptyPassage(p));
    }

    // Every reader takes only regular files: opening a named pipe would wait for a
    // writer for ever, and a folder has no contents to read.
    void readersRefuseWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
        QTest::newRow("link to a named pipe") << QStringLiteral("link");
    }
    void readersRefuseWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("input"));
        if (kind == QLatin1String("folder")) {
            path = dir.path();
        } else if (kind != QLatin1String("missing")) {
            const QString pipe = dir.filePath(QStringLiteral("pipe"));
            // A FIFO made with mode 0600. Opening it for reading would block until a writer
            // appears.
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (kind == QLatin1String("pipe"))
                path = pipe;
            else
                QVERIFY(QFile::link(pipe, path));
        }

        // Every reader gets its own seeded passage, so one reader's changes cannot hide another's.
        auto passage = [] {
            ClozeDataClass p;
            p.Reset();
            p.Randomize = 1;
            p.SelectedWordCount = 4;
            return p;
        };
        ClozeDataClass a = passage(), b = passage(), c = passage(), d = passage();
        // All four readers get the same path. Only the two readers with their own failure wording
        // have their messages checked.
        const CoreResult results[] = {ClozeDocument::LoadCloze(path, a),
                                      ClozeDocument::LoadClozeSIT(path, b),
                                      OldClozeImport::ImportCloze(path, c),
                                      TextFiles::LoadText(path, d)};
        for (const CoreResult &r : results)
            QCOMPARE(r.status, CoreResult::OpenFailed);
        QCOMPARE(results[0].message, QStringLiteral("There was a problem opening the Cloze Passage."));
        QCOMPARE(results[2].message, QStringLiteral("There was a problem importing the Cloze Passage."));
        // A refused path clears the counts to 0 yet keeps the seeded Randomize value.
        for (const ClozeDataClass *p : {&a, &b, &c, &d}) {
            QCOMPARE(p->TotalWordCount, 0);
            QCOMPARE(p->SelectedWordCount, 0);
            QCOMPARE(p->Randomize, 1);
        }
    }

    void normalizeIncomingText()
    {
        // The leading BOM is dropped. "\r\r\n" becomes two line ends: a lone CR, then a CRLF pair.
        // The remaining lone "\r" becomes "\n".
        QCOMPARE(TextFiles::NormalizeIncomingText(QStringLiteral("\uFEFFa\r\r\nb\rc\n")),
                 QStringLiteral("a\n\nb\nc\n"));
        // A BOM is removed only at the start, so one at the end stays.
        QCOMPARE(TextFiles::NormalizeIncomingText(QStringLiteral("a\uFEFF")), QStringLiteral("a\uFEFF"));
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCoreImport)
#include "test_core_import.moc"
