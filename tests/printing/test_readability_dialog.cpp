// The readability dialog: it opens on the interval in force and only Apply changes it.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "printing/dialogs/ReadabilityNthWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace DialogTestSupport;

class TestReadabilityDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so each one starts from the default print
    // formats.
    void init()
    {
        PrintingFixture::ResetFormats();
    }

    // A Readability Measure worksheet built before the dialog was ever applied has
    // an interval, not 0 (which would make every word a gap).
    void startsWithAnInterval()
    {
        QCOMPARE(NthWordAtStart(), int64_t(5));
    }

    // Each row gives the stored interval, the radio button expected to be checked on opening, an
    // optional radio click, the way the dialog is closed, and the interval stored afterwards.
    void openApplyCancel_data()
    {
        QTest::addColumn<int>("start");    // Printing::NthWord before opening
        QTest::addColumn<int>("shown");    // the interval the dialog opens on
        QTest::addColumn<int>("pick");     // radio pressed: 0 none, else 5 or 7
        QTest::addColumn<QString>("way");  // apply, cancel, escape, closebox
        QTest::addColumn<int>("after");

        QTest::newRow("5, apply") << 5 << 5 << 0 << "apply" << 5;
        QTest::newRow("7, apply") << 7 << 7 << 0 << "apply" << 7;
        QTest::newRow("5, pick 7, apply") << 5 << 5 << 7 << "apply" << 7;
        QTest::newRow("7, pick 5, apply") << 7 << 7 << 5 << "apply" << 5;
        QTest::newRow("7, pick 5, cancel") << 7 << 7 << 5 << "cancel" << 7;
        QTest::newRow("5, pick 7, cancel") << 5 << 5 << 7 << "cancel" << 5;
        QTest::newRow("7, pick 5, escape") << 7 << 7 << 5 << "escape" << 7;
        QTest::newRow("7, pick 5, close box") << 7 << 7 << 5 << "closebox" << 7;
        // A stored 0 opens on 5. Even a cancelled dialog then leaves 5 stored, so 0 does not
        // survive a visit to the dialog.
        QTest::newRow("0, cancel") << 0 << 5 << 0 << "cancel" << 5;
        QTest::newRow("0, close box") << 0 << 5 << 7 << "closebox" << 5;
        QTest::newRow("0, pick 7, apply") << 0 << 5 << 7 << "apply" << 7;
    }
    void openApplyCancel()
    {
        QFETCH(int, start);
        QFETCH(int, shown);
        QFETCH(int, pick);
        QFETCH(QString, way);
        QFETCH(int, after);

        // The stored interval is set before opening, because the dialog reads it to choose its
        // checked radio button.
        Printing::NthWord = start;
        int shownAtOpening = 0;
        QStringList texts;
        bool leftOpen = false;
        // The callback drives the dialog once it appears. leftOpen is checked afterwards to make
        // sure the dialog did not stay open.
        OnNextDialog<ReadabilityNthWindow>([&](ReadabilityNthWindow *d) {
            // WordRadioButton[1] stands for an interval of 7 and WordRadioButton[0] for 5. Neither
            // being checked is recorded as 0.
            shownAtOpening = d->WordRadioButton[1]->isChecked() ? 7 : d->WordRadioButton[0]->isChecked() ? 5 : 0;
            texts << d->windowTitle() << d->StaticText1->text() << d->StaticText2->text()
                  << d->DonePushButton->text() << d->CancelPushButton->text();
            // A pick of 5 clicks button 0 and a pick of 7 clicks button 1. A pick of 0 leaves the
            // opening choice alone.
            if (pick)
                d->WordRadioButton[pick == 5 ? 0 : 1]->click();
            if (way == QLatin1String("apply"))
                QTest::keyClick(d, Qt::Key_Return); // Apply is the default button
            else if (way == QLatin1String("cancel"))
                d->CancelPushButton->click();
            else if (way == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        }, &leftOpen);
        ReadabilityNthWindow::ShowModalWithin(nullptr);

        QVERIFY(!leftOpen);
        QCOMPARE(shownAtOpening, shown);
        // NthWord is compared as a 64-bit integer, so the row's int is widened first.
        QCOMPARE(Printing::NthWord, int64_t(after));
        QCOMPARE(texts, (QStringList{"Readability Remove Word", "Remove every", "word for readability measure.",
                                     "Apply", "Cancel"}));
    }

    // Every way out keeps a readability worksheet with some words, not every word,
    // as gaps.
    void cancelledDialogKeepsWorksheet()
    {
        // Starting from 0 tests the case where the interval was never applied: cancelling must
        // still leave a usable interval.
        Printing::NthWord = 0;
        OnNextDialog<ReadabilityNthWindow>([](ReadabilityNthWindow *d) { d->CancelPushButton->click(); });
        ReadabilityNthWindow::ShowModalWithin(nullptr);

        auto p = PrintingFixture::Passage(QStringLiteral("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12"));
        PrintGraphics g(QSizeF(612, 792));
        Printing::StyleCode = 11;
        // The twelve words with the interval 5 in force give gaps at words 5 and 10, hence a count
        // of 2.
        Printing::BuildClozeForPrint(g, *p);
        QCOMPARE(Globals::ReadabilityClozeData->SelectedWordCount, int64_t(2));
    }

    void intervalInForce_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("5") << qint64(5) << qint64(5);
        QTest::newRow("7") << qint64(7) << qint64(7);
        // The rows show that 0, -7 and 6 all open on 5, and only 5 and 7 are kept as they are.
        QTest::newRow("0") << qint64(0) << qint64(5);
        QTest::newRow("-7") << qint64(-7) << qint64(5);
        QTest::newRow("6") << qint64(6) << qint64(5);
    }
    void intervalInForce()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, shown);
        QCOMPARE(qint64(ReadabilityNthWindow::IntervalInForce(stored)), shown);
    }
};

// Creates the test object with new and hands it to the caller, which runs it.
QObject *NewReadabilityDialogTests()
{
    return new TestReadabilityDialog;
}

#include "test_readability_dialog.moc"
