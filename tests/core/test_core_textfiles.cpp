// Text files that come into the program as passages: one reading serves Open Text,
// the passage editor and the word-list import. The size is checked first (a larger
// file is refused unread), then the content (NUL characters and control characters
// are no text), then the bytes are decoded: UTF-16 after its byte-order mark, else
// UTF-8, else Windows-1252, the byte-order mark dropped and every line end a line
// feed.

#include "core/ClozeDataClass.h"
#include "core/FileReading.h"
#include "core/TextFiles.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kLimit = 256 * 1024;

// A file of the given size whose bytes are never written: reading it would take as
// long as its size says, so a quick refusal shows it was not read.
QString sparseFile(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return QString();
    return path;
}

QString passageText(const ClozeDataClass &p)
{
    QString text;
    for (int64_t k = 1; k <= p.TotalWordCount; ++k)
        text += p.Words.at(k);
    return text;
}

// The text as a UTF-16 file with its byte-order mark, as Windows Notepad saves
// "Unicode" (little-endian) and "Unicode big endian".
QByteArray utf16(const QString &text, bool bigEndian = false)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

QString notText(const QString &name)
{
    return QStringLiteral("The file \u201C%1\u201D is not a text file, so it cannot be opened as text.").arg(name);
}

QString tooLarge(const QString &name)
{
    return QStringLiteral("The file \u201C%1\u201D is too large to open as text: a text file can hold at most 256 KB.")
        .arg(name);
}

} // namespace

class TestCoreTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data();
    void decoding();
    void refusals_data();
    void refusals();
    void notTextShare_data();
    void notTextShare();
    void utf8Size_data();
    void utf8Size();
    void sizeLimit_data();
    void sizeLimit();
    void limitHoldsWhenTheSizeSaysNothing();
};

// Files that are not UTF-8 keep their accents: they are read as Windows-1252, the
// common encoding of older passages and lists.
void TestCoreTextFiles::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e") << QString::fromUtf8("Crème brûlée");
    QTest::newRow("Latin-1") << QByteArray("Cr\xE8me br\xFBl\xE9" "e") << QString::fromUtf8("Crème brûlée");
    QTest::newRow("Windows-1252 quotes, dash, euro")
        << QByteArray("\x93Oui\x94 \x96 5 \x80, l\x92" "eau") << QString::fromUtf8("“Oui” – 5 €, l’eau");
    QTest::newRow("Windows-1252, CRLF and CR")
        << QByteArray("caf\xE9\r\nna\xEFve\rend") << QString::fromUtf8("café\nnaïve\nend");
    QTest::newRow("UTF-8 cut off at the end is no UTF-8") << QByteArray("caf\xC3") << QString::fromUtf8("cafÃ");
    // The mark says the file is UTF-8: a bad byte after it is a replacement character.
    QTest::newRow("byte-order mark, then a bad byte")
        << QByteArray("\xEF\xBB\xBF" "ab\xFF") << QStringLiteral("ab\uFFFD");
    QTest::newRow("UTF-8 with byte-order mark, CRLF")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n") << QString::fromUtf8("été\n");
    QTest::newRow("a form feed between pages") << QByteArray("page one\x0Cpage two")
                                               << QStringLiteral("page one\fpage two");
    QTest::newRow("empty") << QByteArray() << QString();
    // UTF-16 is told by its byte-order mark, which is dropped.
    const QString accents = QStringLiteral("Crème brûlée, Straße, niño\r\n\u00ABdos\u00BB\r\n");
    const QString read = QStringLiteral("Crème brûlée, Straße, niño\n\u00ABdos\u00BB\n");
    QTest::newRow("UTF-16 LE") << utf16(accents) << read;
    QTest::newRow("UTF-16 BE") << utf16(accents, true) << read;
    QTest::newRow("UTF-16 LE, beyond the basic plane")
        << utf16(QStringLiteral("a \U0001F600 b")) << QStringLiteral("a \U0001F600 b");
    QTest::newRow("UTF-16 byte-order mark alone") << utf16(QString()) << QString();
    // Broken UTF-16 becomes replacement characters, never half a character.
    QTest::newRow("UTF-16, an odd byte at the end") << utf16(QStringLiteral("ab")) + 'c' << QStringLiteral("ab\uFFFD");
    QTest::newRow("UTF-16, a lone high surrogate")
        << utf16(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")) << QStringLiteral("a\uFFFDb");
    QTest::newRow("UTF-16, a lone low surrogate at the end")
        << utf16(QStringLiteral("a") + QChar(0xDE00)) << QStringLiteral("a\uFFFD");
}

void TestCoreTextFiles::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    ClozeDataClass p;
    p.Reset();
    const CoreResult r = TextFiles::LoadText(WriteTestFile(dir, QStringLiteral("passage.txt"), bytes), p);
    QVERIFY(r.ok());
    QVERIFY(r.message.isEmpty());
    QCOMPARE(passageText(p), text);
}

// What is not text gives a message that names the file, and an empty passage.
void TestCoreTextFiles::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a NUL byte") << QByteArray("one\0two", 7);
    QTest::newRow("a program") << QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00", 18);
    QTest::newRow("UTF-16 without its byte-order mark") << QByteArray("H\0i\0", 4);
    QTest::newRow("mostly control characters") << QByteArray("\x01\x02\x1B[31mred\x1B[0m\x03\x04");
    // Read as UTF-16, the same rules hold for the characters decoded.
    QTest::newRow("UTF-16, a NUL character") << utf16(QStringLiteral("one") + QChar(0) + QStringLiteral("two"));
    QTest::newRow("UTF-32 (a NUL character as UTF-16)") << QByteArray("\xFF\xFE\0\0H\0\0\0i\0\0\0", 12);
    QTest::newRow("UTF-16, mostly control characters") << utf16(QStringLiteral("\x01\x02\x1B[31mred\x1B[0m\x03\x04"));
}

// A text is no text when more than a tenth of its characters are control characters
// (tab, line feed and form feed are text): exactly a tenth is still text. Counted in
// characters as decoded, a line end CR LF being one.
void TestCoreTextFiles::notTextShare_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    const QByteArray ninety(90, 'a');
    QTest::newRow("10 of 100") << ninety + QByteArray(10, '\x01') << true;
    QTest::newRow("11 of 100") << ninety.left(89) + QByteArray(11, '\x01') << false;
    QTest::newRow("20 of 200, tabs and line ends are text")
        << QByteArray(90, 'a') + QByteArray(90, '\t') + QByteArray(20, '\x1B') << true;
    QTest::newRow("21 of 200, CR LF counts once") << QByteArray(89, 'a') + QByteArray("\r\n").repeated(45)
            + QByteArray(21, '\x1B') << false;
    QTest::newRow("DEL and C1 controls, 10 of 100") << ninety + QByteArray(5, '\x7F') + QByteArray(5, '\x81') << true;
    QTest::newRow("UTF-16, 10 of 100 characters")
        << utf16(QString(90, u'a') + QString(10, QChar(0x1B))) << true;
    QTest::newRow("UTF-16, 11 of 100 characters")
        << utf16(QString(89, u'a') + QString(11, QChar(0x1B))) << false;
}

void TestCoreTextFiles::notTextShare()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    const TextFiles::TextResult read = TextFiles::DecodeTextFile(bytes, QStringLiteral("share.txt"));
    QCOMPARE(read.ok(), text);
    if (!text)
        QCOMPARE(read.message, notText(QStringLiteral("share.txt")));
}

void TestCoreTextFiles::refusals()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    ClozeDataClass p;
    p.Reset();
    p.Randomize = 1;
    const CoreResult r = TextFiles::LoadText(WriteTestFile(dir, QStringLiteral("ls <copy>.txt"), bytes), p);
    QCOMPARE(r.status, CoreResult::OpenFailed);
    QCOMPARE(r.message, notText(QStringLiteral("ls <copy>.txt")));
    QCOMPARE(p.TotalWordCount, 0);
    QCOMPARE(p.Randomize, 1);
}

// The size of a text in UTF-8, counted as the text editor measures what it saves.
void TestCoreTextFiles::utf8Size_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QStringLiteral("plain text\n");
    QTest::newRow("accents") << QStringLiteral("Crème brûlée, Straße, niño");
    QTest::newRow("three bytes a character") << QStringLiteral("\u732B\u20AC\uFFFD");
    QTest::newRow("beyond the basic plane") << QStringLiteral("a\U0001F600b\U0001F408");
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00)
            + QChar(0xD83D);
}

void TestCoreTextFiles::utf8Size()
{
    QFETCH(QString, text);
    QCOMPARE(TextFiles::Utf8Size(text), qint64(text.toUtf8().size()));
}

// A text file may hold 256 KB; a larger one is refused before a byte of it is read.
void TestCoreTextFiles::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("at the limit") << kLimit << true;
    QTest::newRow("one byte more") << kLimit + 1 << false;
    QTest::newRow("100 MB") << qint64(100) * kLimit << false;
}

void TestCoreTextFiles::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QString path;
    if (accepted) {
        QByteArray bytes;
        bytes.reserve(size);
        while (bytes.size() < size)
            bytes += "Word, ";
        bytes.truncate(size);
        path = WriteTestFile(dir, QStringLiteral("big.txt"), bytes);
    } else {
        path = sparseFile(dir, QStringLiteral("big.txt"), size);
    }
    QVERIFY(!path.isEmpty());
    ClozeDataClass p;
    p.Reset();
    const CoreResult r = TextFiles::LoadText(path, p);
    if (accepted) {
        QVERIFY(r.ok());
        QCOMPARE(passageText(p).size(), size);
    } else {
        QCOMPARE(r.status, CoreResult::OpenFailed);
        QCOMPARE(r.message, tooLarge(QStringLiteral("big.txt")));
        QCOMPARE(p.TotalWordCount, 0);
    }
}

// Files in /proc tell a size of 0 whatever they hold: the limit is kept while reading.
void TestCoreTextFiles::limitHoldsWhenTheSizeSaysNothing()
{
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFileInfo(status).isFile() || QFileInfo(status).size() != 0)
        QSKIP("no /proc file that tells a size of 0");
    QByteArray bytes;
    QCOMPARE(FileReading::ReadWholeFile(status, bytes, 64), FileReading::Status::TooLarge);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(FileReading::ReadWholeFile(status, bytes, 1024 * 1024), FileReading::Status::Ok);
    QVERIFY(bytes.size() > 64);
}

QTEST_GUILESS_MAIN(TestCoreTextFiles)
#include "test_core_textfiles.moc"
