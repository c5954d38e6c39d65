// The preferences file as text: line ends, missing and damaged lines, and writing and
// reading back. No window is involved.
#include "app/PageSetupText.h"
#include "app/PreferencesText.h"
#include "core/Globals.h"
#include "printing/Printing.h"

#include <QPageLayout>
#include <QtTest>

namespace {

// A page setup as the program stores it.
QString pageSetup()
{
    // A4 landscape with 10 and 12 mm margins, turned into the stored text. Reading and writing are
    // compared against this same string, so the tests do not depend on its format.
    return PageSetupText::fromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 10, 12)), QString());
}

// The 17 lines of a hand-written file, then its page-setup text.
const QStringList kLines{"20", "DejaVu Sans", " 1 ", "0", "0", "9", "Times", "0", "1", "0",
                         "12.7", "Liberation Serif", "0", "0", "1", "4", "0"};

// What a file of the defaults holds.
const QByteArray kDefaults("18\nHelvetica\n1\n0\n0\n9\nTimes\n0\n0\n0\n12\nTimes\n0\n0\n0\n3\n1\n");

// A well-formed file with other settings than the defaults in every line.
QByteArray ownFile()
{
    // The 17 value lines differ from kDefaults in most lines, followed by the page-setup text.
    return "20\nDejaVu Sans\n0\n1\n0\n10\nCourier\n1\n0\n1\n14\nLiberation Serif\n0\n1\n1\n5\n0\n"
        + pageSetup().toUtf8();
}

// `file` with line `line` (1 to 17) replaced.
QByteArray withLine(QByteArray file, int line, const QByteArray &text)
{
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

void clearSettings()
{
    // Values no file produces (size -1, font "unset", every flag true, column count -1), so each
    // check shows that Read really set the value; init calls this before every test.
    for (int k = 0; k < 3; ++k) {
        Globals::TextSize[k] = -1;
        Globals::TextFont[k] = QStringLiteral("unset");
        Globals::TextBold[k] = Globals::TextItalic[k] = Globals::TextUnderline[k] = true;
    }
    Globals::TextTabCount = -1;
    Globals::UseDefaultInstructions = true;
    Printing::PrintSetupString = QStringLiteral("unset");
}

} // namespace

class TestAppPreferencesText : public QObject
{
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // A file with CR line ends used to lose every setting: its lines were one line.
    void everyLineEndReadsTheSame_data()
    {
        // The same 17 values with LF, CRLF and CR ends, a mix, and CR ends behind a leading
        // U+FEFF; every row must read alike, so the CR of a CRLF must not start an extra empty
        // line.
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << kLines.join(u'\n') + u'\n' + pageSetup();
        QTest::newRow("CRLF") << kLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + pageSetup();
        QTest::newRow("CR") << kLines.join(u'\r') + u'\r' + pageSetup();
        QString mixed;
        const QStringList ends{"\n", "\r\n", "\r"};
        // Line i ends with ends[i % 3]: the first line with LF, the second with CRLF, the third
        // with CR, then again.
        for (int i = 0; i < kLines.size(); ++i)
            mixed += kLines[i] + ends[i % 3];
        QTest::newRow("mixed") << mixed + pageSetup();
        QTest::newRow("byte-order mark") << QChar(0xFEFF) + kLines.join(u'\r') + u'\r' + pageSetup();
    }
    void everyLineEndReadsTheSame()
    {
        QFETCH(QString, text);
        PreferencesText::Read(text);
        QCOMPARE(Globals::TextSize[0], int64_t(20));
        QCOMPARE(Globals::TextFont[0], QStringLiteral("DejaVu Sans"));
        QVERIFY(Globals::TextBold[0]);
        QVERIFY(!Globals::TextItalic[0]);
        QCOMPARE(Globals::TextSize[1], int64_t(9));
        QVERIFY(Globals::TextItalic[1]);
        QCOMPARE(Globals::TextSize[2], int64_t(12));
        QCOMPARE(Globals::TextFont[2], QStringLiteral("Liberation Serif"));
        QVERIFY(Globals::TextUnderline[2]);
        QCOMPARE(Globals::TextTabCount, int64_t(4));
        QVERIFY(!Globals::UseDefaultInstructions);
        QCOMPARE(Printing::PrintSetupString, pageSetup());
    }

    // Each value that is missing or unusable takes its default; every usable value is
    // kept as it stands. What was read is shown as the file it writes back. An empty
    // file used to give sizes of 0 and empty font names (1-point print, a tiny passage
    // view), which quitting wrote back.
    void damagedFilesTakeDefaults_data()
    {
        // The bytes as read, and the text that Text() must write back after reading them.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("settings");
        const QByteArray own = ownFile();
        // own without its page-setup text: the 17 lines with their line ends.
        const QByteArray ownLines = own.left(own.size() - pageSetup().toUtf8().size());

        QTest::newRow("empty") << QByteArray() << kDefaults;
        QTest::newRow("blank lines") << QByteArray(17, '\n') << kDefaults;
        // The length is given so that the leading NUL byte stays in the data.
        QTest::newRow("garbage bytes") << QByteArray("\x00\xff\xfe\x01garbage\n\x80\x81\r\x1b[2J\n\xc3", 19)
                                       << kDefaults;
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise += char((i * 7919 + 13) % 256);
        QTest::newRow("noise with line ends") << noise << kDefaults;
        QTest::newRow("well-formed, kept whole") << own << own;
        QTest::newRow("truncated after line 6")
            << QByteArray("20\nDejaVu Sans\n0\n1\n0\n10\n")
            << QByteArray("20\nDejaVu Sans\n0\n1\n0\n10\nTimes\n0\n0\n0\n12\nTimes\n0\n0\n0\n3\n1\n");
        QTest::newRow("truncated in line 2") << QByteArray("17\n")
                                             << QByteArray("17\n") + kDefaults.mid(3);
        QTest::newRow("sizes 0") << withLine(withLine(withLine(own, 1, "0"), 6, "0"), 11, "0")
                                 << withLine(withLine(withLine(own, 1, "18"), 6, "9"), 11, "12");
        QTest::newRow("negative sizes") << withLine(withLine(withLine(own, 1, "-40"), 6, "-1"), 11, "-12")
                                        << withLine(withLine(withLine(own, 1, "18"), 6, "9"), 11, "12");
        // A 20-digit number, a value above the bound, and "1e9" are all rejected.
        QTest::newRow("absurd sizes") << withLine(withLine(withLine(own, 1, "99999999999999999999"), 6, "145"), 11,
                                                  "1e9")
                                      << withLine(withLine(withLine(own, 1, "18"), 6, "9"), 11, "12");
        QTest::newRow("sizes of letters") << withLine(own, 6, "small") << withLine(own, 6, "9");
        // Sizes 6 to 144 are kept; "14.7" is written back as 14, because the fraction is dropped.
        QTest::newRow("sizes at the bounds kept") << withLine(withLine(withLine(own, 1, "144"), 6, "6"), 11, "14.7")
                                                  << withLine(withLine(withLine(own, 1, "144"), 6, "6"), 11, "14");
        QTest::newRow("sizes just outside") << withLine(withLine(own, 1, "145"), 6, "5")
                                            << withLine(withLine(own, 1, "18"), 6, "9");
        // Names that are empty or only blanks take the defaults Helvetica, Times and Times.
        QTest::newRow("empty font names") << withLine(withLine(withLine(own, 2, ""), 7, "   "), 12, "\t")
                                          << withLine(withLine(withLine(own, 2, "Helvetica"), 7, "Times"), 12,
                                                      "Times");
        QTest::newRow("font names that are no text")
            << withLine(withLine(withLine(own, 2, "Dej\x01Vu"), 7, "\xff\xfe"), 12, QByteArray(5000, 'A'))
            << withLine(withLine(withLine(own, 2, "Helvetica"), 7, "Times"), 12, "Times");
        // The name is not checked against the installed fonts.
        QTest::newRow("font not installed, kept") << withLine(own, 7, "No Such Font Sans")
                                                  << withLine(own, 7, "No Such Font Sans");
        // Column counts from 1 to 10 are kept; anything else takes the default 3, and "10.9" reads
        // as 10.
        QTest::newRow("column count 0") << withLine(own, 16, "0") << withLine(own, 16, "3");
        QTest::newRow("column count 11") << withLine(own, 16, "11") << withLine(own, 16, "3");
        QTest::newRow("column count negative") << withLine(own, 16, "-2") << withLine(own, 16, "3");
        QTest::newRow("column count garbage") << withLine(own, 16, "three") << withLine(own, 16, "3");
        QTest::newRow("column count 1 kept") << withLine(own, 16, "1") << withLine(own, 16, "1");
        QTest::newRow("column count 10.9 reads as 10") << withLine(own, 16, "10.9") << withLine(own, 16, "10");
        // A flag is "1" or "0", blanks around it allowed; anything else is damage.
        QTest::newRow("flags damaged") << withLine(withLine(withLine(own, 3, "yes"), 17, ""), 9, "true")
                                       << withLine(withLine(withLine(own, 3, "1"), 17, "1"), 9, "0");
        QTest::newRow("flags with blanks kept") << withLine(withLine(own, 3, " 0 "), 17, "\t0")
                                                << withLine(withLine(own, 3, "0"), 17, "0");
        // A page setup that does not read is dropped, so only the 17 lines are written back.
        QTest::newRow("page setup that does not read")
            << ownLines + "OblentaPageSetup/1;size=0\r\nsecond line\rthird" << ownLines;
        QTest::newRow("page setup of garbage") << ownLines + QByteArray("\x00\xff junk", 7) << ownLines;
        QTest::newRow("page setup on a huge line") << ownLines + QByteArray(1 << 20, ';') << ownLines;
        QTest::newRow("huge first line") << QByteArray(1 << 20, '9') + "\nCourier\n"
                                         << QByteArray("18\nCourier\n") + kDefaults.mid(13);
    }
    void damagedFilesTakeDefaults()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, settings);
        // As the program reads the file.
        PreferencesText::Read(QString::fromUtf8(bytes));
        QCOMPARE(PreferencesText::Text().toUtf8(), settings);
    }

    void writtenTextReadsBackTheSame()
    {
        // Input with CR ends comes out with LF ends, " 1 " as "1" and "12.7" as "12".
        PreferencesText::Read(kLines.join(u'\r') + u'\r' + pageSetup());
        const QString text = PreferencesText::Text();
        QCOMPARE(text, QStringLiteral("20\nDejaVu Sans\n1\n0\n0\n9\nTimes\n0\n1\n0\n12\nLiberation Serif\n0\n0\n1\n"
                                      "4\n0\n")
                     + pageSetup());
        // Reading the written text into cleared settings must give the same text back, so writing
        // and reading agree.
        clearSettings();
        PreferencesText::Read(text);
        QCOMPARE(PreferencesText::Text(), text);
    }
};

// A GUI-less main is enough, since no window is involved.
QTEST_GUILESS_MAIN(TestAppPreferencesText)
#include "test_app_preferences_text.moc"
