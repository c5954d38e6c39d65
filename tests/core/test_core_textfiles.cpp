// Text files that come into the program as passages: one reading serves Open Text,
// the passage editor and the word-list import. The size is checked first (a larger
// file is refused unread), then the content (NUL bytes and control characters are
// no text), then the bytes are decoded: UTF-8, else Windows-1252, the byte-order
// mark dropped and every line end a line feed.

#include "core/ClozeDataClass.h"
#include "core/FileReading.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kLimit = 256 * 1024;

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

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
}

void TestCoreTextFiles::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    ClozeDataClass p;
    p.Reset();
    const CoreResult r = TextFiles::LoadText(writeFile(dir, QStringLiteral("passage.txt"), bytes), p);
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
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEH\0i\0", 6);
    QTest::newRow("mostly control characters") << QByteArray("\x01\x02\x1B[31mred\x1B[0m\x03\x04");
}

void TestCoreTextFiles::refusals()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    ClozeDataClass p;
    p.Reset();
    p.Randomize = 1;
    const CoreResult r = TextFiles::LoadText(writeFile(dir, QStringLiteral("ls <copy>.txt"), bytes), p);
    QCOMPARE(r.status, CoreResult::OpenFailed);
    QCOMPARE(r.message, notText(QStringLiteral("ls <copy>.txt")));
    QCOMPARE(p.TotalWordCount, 0);
    QCOMPARE(p.Randomize, 1);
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
        path = writeFile(dir, QStringLiteral("big.txt"), bytes);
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
