// The preferences file as text: line ends, missing lines, and writing and reading
// back. No window is involved.
#include "app/PreferencesText.h"
#include "core/Globals.h"
#include "printing/Printing.h"

#include <QtTest>

namespace {

// The 17 lines of a hand-written file, then its page-setup text.
const QStringList kLines{"20", "DejaVu Sans", " 1 ", "0", "0", "9", "Times", "0", "1", "0",
                         "12.7", "Liberation Serif", "0", "0", "1", "4", "0"};
const QString kPageSetup = QStringLiteral("OblentaPageSetup/1;size=0");

void clearSettings()
{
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
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << kLines.join(u'\n') + u'\n' + kPageSetup;
        QTest::newRow("CRLF") << kLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + kPageSetup;
        QTest::newRow("CR") << kLines.join(u'\r') + u'\r' + kPageSetup;
        QString mixed;
        const QStringList ends{"\n", "\r\n", "\r"};
        for (int i = 0; i < kLines.size(); ++i)
            mixed += kLines[i] + ends[i % 3];
        QTest::newRow("mixed") << mixed + kPageSetup;
        QTest::newRow("byte-order mark") << QChar(0xFEFF) + kLines.join(u'\r') + u'\r' + kPageSetup;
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
        QCOMPARE(Printing::PrintSetupString, kPageSetup);
    }

    // Lines missing at the end read as empty text; nothing is left over from before.
    void shortFileReadsMissingLinesAsEmpty()
    {
        PreferencesText::Read(QStringLiteral("17\r\nCourier"));
        QCOMPARE(Globals::TextSize[0], int64_t(17));
        QCOMPARE(Globals::TextFont[0], QStringLiteral("Courier"));
        QVERIFY(!Globals::TextBold[0]);
        QCOMPARE(Globals::TextFont[1], QString());
        QCOMPARE(Globals::TextSize[2], int64_t(0));
        QCOMPARE(Globals::TextTabCount, int64_t(0));
        QVERIFY(!Globals::UseDefaultInstructions);
        QCOMPARE(Printing::PrintSetupString, QString());
    }

    // The page-setup text after the 17th line end is kept as it stands, line ends
    // included.
    void pageSetupTextKeptUnchanged()
    {
        const QString rest = QStringLiteral("OblentaPageSetup/1;size=0\r\nsecond line\rthird");
        PreferencesText::Read(kLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + rest);
        QCOMPARE(Printing::PrintSetupString, rest);
    }

    void writtenTextReadsBackTheSame()
    {
        PreferencesText::Read(kLines.join(u'\r') + u'\r' + kPageSetup + QStringLiteral("\nmore"));
        const QString text = PreferencesText::Text();
        QCOMPARE(text, QStringLiteral("20\nDejaVu Sans\n1\n0\n0\n9\nTimes\n0\n1\n0\n12\nLiberation Serif\n0\n0\n1\n"
                                      "4\n0\nOblentaPageSetup/1;size=0\nmore"));
        clearSettings();
        PreferencesText::Read(text);
        QCOMPARE(PreferencesText::Text(), text);
    }
};

QTEST_GUILESS_MAIN(TestAppPreferencesText)
#include "test_app_preferences_text.moc"
