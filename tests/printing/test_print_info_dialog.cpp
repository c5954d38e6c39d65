// The print information dialog: its two heights, the switches, the default
// instructions, Apply and Cancel, and texts that look like markup.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "printing/dialogs/PrintInfoWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace DialogTestSupport;

namespace {

// Opens the dialog through its entry point, runs `act` on it and returns when it has
// closed.
void Run(bool missingWords, std::function<void(PrintInfoWindow *)> act)
{
    // Queues `act` before the blocking entry point opens the dialog. `missingWords` selects the
    // tall form with gap controls or the short form without them, and a dialog left open fails the
    // test.
    bool leftOpen = false;
    OnNextDialog<PrintInfoWindow>(act, &leftOpen);
    PrintInfoWindow::ShowModalWithin(nullptr, missingWords);
    QVERIFY2(!leftOpen, "the dialog stayed open");
}

// Returns the three gap samples beside the radio buttons, labels 1 to 3. Label 0 is left out of
// the comparison.
QStringList Samples(PrintInfoWindow *d)
{
    return {d->MissingWordLabel[1]->text(), d->MissingWordLabel[2]->text(), d->MissingWordLabel[3]->text()};
}

} // namespace

class TestPrintInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        PrintingFixture::ResetFormats();
        // The user's instructions differ from the style's defaults, so a test can tell which text
        // the field shows.
        Globals::PrintData->InstructionText = QStringLiteral("My own instructions.");
        Globals::SamplePrintData->InstructionText = QStringLiteral("Default instructions of the style.");
    }

    // ---- layout -----------------------------------------------------------------------

    void heights_data()
    {
        // For each form, the dialog height and the top of the button row. The short form drops the
        // gap controls and moves the buttons up from 416 to 300.
        QTest::addColumn<bool>("missingWords");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("buttonsTop");
        QTest::newRow("standard cloze style") << true << PrintInfoWindow::kTallHeight << 416;
        QTest::newRow("style without gaps") << false << PrintInfoWindow::kShortHeight << 300;
    }
    void heights()
    {
        QFETCH(bool, missingWords);
        QFETCH(int, height);
        QFETCH(int, buttonsTop);
        // Gap format 1 is stored, so radio 1 is checked exactly when the gap controls are shown.
        Printing::MissingWordDisplayOptions = 1;
        Run(missingWords, [&](PrintInfoWindow *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Print Information"));
            QCOMPARE(d->size(), QSize(510, height));
            QCOMPARE(d->CancelPushButton->y(), buttonsTop);
            QCOMPARE(d->DonePushButton->y(), buttonsTop);
            // The Done button has to lie fully inside the window in both heights.
            QVERIFY(d->DonePushButton->geometry().bottom() < height);
            QCOMPARE(d->GapControlsShown(), missingWords);
            for (int j = 0; j < 3; ++j) {
                QCOMPARE(d->WordOptionsRadioButton[j]->isVisible(), missingWords);
                QCOMPARE(d->MissingWordLabel[j + 1]->isVisible(), missingWords);
            }
            QCOMPARE(d->MissingWordLabel[0]->isVisible(), missingWords);
            // The stored format is shown only with the controls.
            QCOMPARE(d->WordOptionsRadioButton[1]->isChecked(), missingWords);
            Shoot(d, missingWords ? QStringLiteral("print-info-tall") : QStringLiteral("print-info-short"));
            d->CancelPushButton->click();
        });
    }

    // Every text of the dialog, outside text included, is plain text.
    void plainText()
    {
        // Title, author and instruction texts full of tags and entities must be shown and stored
        // exactly as typed.
        const QString title = QStringLiteral("<b>Bold</b> & <i>Co</i>");
        const QString instructions = QStringLiteral("Line <br> one\nLine &amp; two\n3\n4\n5 <u>five</u>");
        Globals::PrintData->TitleText = title;
        Globals::PrintData->AuthorText = QStringLiteral("<font color=red>A</font>");
        Run(true, [&](PrintInfoWindow *d) {
            for (QLabel *label : d->findChildren<QLabel *>())
                QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(d->TitleEditField->text(), title);
            QCOMPARE(d->AuthorEditField->text(), QStringLiteral("<font color=red>A</font>"));
            // Several lines mixing tags and an entity must be stored as typed when Apply is
            // pressed.
            d->InstructionsEditField->setPlainText(instructions);
            d->DonePushButton->click();
        });
        QCOMPARE(Globals::PrintData->TitleText, title);
        QCOMPARE(Globals::PrintData->InstructionText, instructions);
    }

    // ---- Apply and Cancel ----------------------------------------------------------------

    void applyCancel_data()
    {
        // Each row gives the starting gap format and switches, what to press or toggle, how to
        // close, and the expected stored values. For example, the "pick 2, toggle both, cancel"
        // row starts at gap 1 with border on and numbers off, and Cancel brings back exactly that
        // even though the toggles were applied at once. In the short form, the gap format is never
        // changed, but toggles that are applied do stay.
        QTest::addColumn<bool>("missingWords");
        QTest::addColumn<int>("startGap");
        QTest::addColumn<bool>("startBorder");
        QTest::addColumn<bool>("startNumbers");
        QTest::addColumn<int>("pickGap");       // radio pressed, -1 none
        QTest::addColumn<bool>("toggleBorder");
        QTest::addColumn<bool>("toggleNumbers");
        QTest::addColumn<QString>("way");       // apply, cancel, escape
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("numbers");

        QTest::newRow("tall, apply as opened") << true << 2 << true << false << -1 << false << false << "apply"
                                               << 2 << true << false;
        QTest::newRow("tall, pick 1, toggle both, apply") << true << 0 << true << false << 1 << true << true
                                                          << "apply" << 1 << false << true;
        QTest::newRow("tall, pick 2, toggle both, cancel") << true << 1 << true << false << 2 << true << true
                                                           << "cancel" << 1 << true << false;
        QTest::newRow("tall, toggle both, escape") << true << 0 << false << true << -1 << true << true << "escape"
                                                   << 0 << false << true;
        QTest::newRow("short keeps gap format 2") << false << 2 << false << false << -1 << false << false
                                                  << "apply" << 2 << false << false;
        QTest::newRow("short keeps gap format 1, toggles apply") << false << 1 << true << true << -1 << true << true
                                                                 << "apply" << 1 << false << false;
        QTest::newRow("short, toggle both, cancel") << false << 2 << true << true << -1 << true << true << "cancel"
                                                    << 2 << true << true;
    }
    void applyCancel()
    {
        QFETCH(bool, missingWords);
        QFETCH(int, startGap);
        QFETCH(bool, startBorder);
        QFETCH(bool, startNumbers);
        QFETCH(int, pickGap);
        QFETCH(bool, toggleBorder);
        QFETCH(bool, toggleNumbers);
        QFETCH(QString, way);
        QFETCH(int, gap);
        QFETCH(bool, border);
        QFETCH(bool, numbers);

        Printing::MissingWordDisplayOptions = startGap;
        Globals::printborder = startBorder;
        Globals::numwords = startNumbers;
        // Copied before opening, so Cancel and Escape can be checked to bring back the stored
        // title.
        const PrintDataClass before = *Globals::PrintData;
        Run(missingWords, [&](PrintInfoWindow *d) {
            QCOMPARE(d->PrintborderCB->isChecked(), startBorder);
            QCOMPARE(d->NumWordsCB->isChecked(), startNumbers);
            d->TitleEditField->setText(QStringLiteral("Changed title"));
            if (pickGap >= 0)
                d->WordOptionsRadioButton[pickGap]->click();
            if (toggleBorder) {
                d->PrintborderCB->click();
                // The check boxes write their globals the moment they are clicked, before Apply.
                // Cancel or Escape must then set them back.
                QCOMPARE(Globals::printborder, !startBorder); // at once
            }
            if (toggleNumbers) {
                d->NumWordsCB->click();
                QCOMPARE(Globals::numwords, !startNumbers);
            }
            if (way == QLatin1String("apply"))
                d->DonePushButton->click();
            else if (way == QLatin1String("cancel"))
                d->CancelPushButton->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(Printing::MissingWordDisplayOptions, int64_t(gap));
        QCOMPARE(Globals::printborder, border);
        QCOMPARE(Globals::numwords, numbers);
        QCOMPARE(Globals::PrintData->TitleText,
                 way == QLatin1String("apply") ? QStringLiteral("Changed title") : before.TitleText);
        // This dialog flow never turns on the use of default instructions.
        QCOMPARE(Globals::UseDefaultInstructions, false);
    }

    // Return in a field never applies.
    void returnDoesNotApply()
    {
        // Return in the title field must neither close the dialog nor store the typed title. The
        // fixture's title stays afterwards.
        Run(true, [](PrintInfoWindow *d) {
            d->TitleEditField->setFocus();
            d->TitleEditField->setText(QStringLiteral("Typed"));
            QTest::keyClick(d->TitleEditField, Qt::Key_Return);
            QVERIFY(d->isVisible());
            d->CancelPushButton->click();
        });
        QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("The Little Red Hen"));
    }

    // ---- gap samples -----------------------------------------------------------------------

    void numberSamples()
    {
        // With numbering on at opening, the samples come from LayoutGapSamples. Unticking and
        // ticking again switches between the unnumbered and numbered samples, and the two clicks
        // leave numbering on.
        Globals::numwords = true;
        Run(true, [](PrintInfoWindow *d) {
            QVERIFY(d->NumWordsCB->isChecked());
            QCOMPARE(Samples(d), PrintInfoWindow::LayoutGapSamples());
            d->NumWordsCB->click();
            QCOMPARE(Samples(d), PrintInfoWindow::GapSamples(false));
            d->NumWordsCB->click();
            QCOMPARE(Samples(d), PrintInfoWindow::GapSamples(true));
            d->DonePushButton->click();
        });
        Globals::numwords = false;
        // With numbering off at opening, the unnumbered samples show.
        Run(true, [](PrintInfoWindow *d) {
            QVERIFY(!d->NumWordsCB->isChecked());
            QCOMPARE(Samples(d), PrintInfoWindow::GapSamples(false));
            d->CancelPushButton->click();
        });
    }

    // ---- default instructions --------------------------------------------------------------

    // Ticking shows the style's instructions read-only; unticking brings back what the
    // user had, typed text included; Apply never stores the defaults as the user's own.
    void defaultInstructionsSwap_data()
    {
        // Cases cover the box starting ticked or not, and an empty user text or an empty style
        // text.
        QTest::addColumn<bool>("startDefault");
        QTest::addColumn<QString>("stored");     // the user's stored instructions
        QTest::addColumn<QString>("defaults");   // the style's instructions
        QTest::newRow("off, both texts") << false << "My own instructions." << "Default instructions of the style.";
        QTest::newRow("on, both texts") << true << "My own instructions." << "Default instructions of the style.";
        QTest::newRow("off, no own text") << false << "" << "Default instructions of the style.";
        QTest::newRow("on, no own text") << true << "" << "Default instructions of the style.";
        QTest::newRow("off, no default text") << false << "My own instructions." << "";
    }
    void defaultInstructionsSwap()
    {
        QFETCH(bool, startDefault);
        QFETCH(QString, stored);
        QFETCH(QString, defaults);
        Globals::UseDefaultInstructions = startDefault;
        Globals::PrintData->InstructionText = stored;
        Globals::SamplePrintData->InstructionText = defaults;
        // When the style has no instructions, a ticked box falls back to showing the user's own
        // text.
        const QString shownWhenOn = defaults.isEmpty() ? stored : defaults;

        // Opening, untick/tick both ways, then Apply with the box ticked.
        Run(true, [&](PrintInfoWindow *d) {
            QCOMPARE(d->UseDefaultCheckBox->isChecked(), startDefault);
            QCOMPARE(d->InstructionsEditField->toPlainText(), startDefault ? shownWhenOn : stored);
            QCOMPARE(d->InstructionsEditField->isReadOnly(), startDefault);
            if (startDefault) {
                d->UseDefaultCheckBox->click();
                QCOMPARE(d->InstructionsEditField->toPlainText(), stored);
                QVERIFY(!d->InstructionsEditField->isReadOnly());
            }
            // Text typed before ticking must come back on unticking. After the final tick, Apply
            // stores the box as ticked and the typed text as the user's own, while the style's
            // text stays unchanged.
            d->InstructionsEditField->setPlainText(QStringLiteral("Typed by hand."));
            d->UseDefaultCheckBox->click();
            QVERIFY(d->InstructionsEditField->isReadOnly());
            QCOMPARE(d->InstructionsEditField->toPlainText(),
                     defaults.isEmpty() ? QStringLiteral("Typed by hand.") : defaults);
            d->UseDefaultCheckBox->click();
            QCOMPARE(d->InstructionsEditField->toPlainText(), QStringLiteral("Typed by hand."));
            d->UseDefaultCheckBox->click();
            d->DonePushButton->click();
        });
        QVERIFY(Globals::UseDefaultInstructions);
        QCOMPARE(Globals::PrintData->InstructionText, QStringLiteral("Typed by hand."));
        QCOMPARE(Globals::SamplePrintData->InstructionText, defaults);

        // Next opening: unticking shows the user's text, not the defaults.
        Run(true, [&](PrintInfoWindow *d) {
            QVERIFY(d->UseDefaultCheckBox->isChecked());
            d->UseDefaultCheckBox->click();
            QCOMPARE(d->InstructionsEditField->toPlainText(), QStringLiteral("Typed by hand."));
            d->CancelPushButton->click();
        });
        QVERIFY(Globals::UseDefaultInstructions); // Cancel stored nothing
    }

    // ---- missing worksheet texts --------------------------------------------------------------

    void missingTexts_data()
    {
        // Each row empties one or both shared texts, so the dialog must open and apply with null
        // data.
        QTest::addColumn<bool>("havePrintData");
        QTest::addColumn<bool>("haveSample");
        QTest::newRow("no texts at all") << false << false;
        QTest::newRow("no style defaults") << true << false;
        QTest::newRow("no user texts") << false << true;
    }
    void missingTexts()
    {
        QFETCH(bool, havePrintData);
        QFETCH(bool, haveSample);
        // Resetting the pointer leaves PrintData null, not an empty object.
        if (!havePrintData)
            Globals::PrintData.reset();
        if (!haveSample)
            Globals::SamplePrintData.reset();
        Globals::UseDefaultInstructions = true;
        Globals::printborder = false;
        Run(true, [&](PrintInfoWindow *d) {
            // The user's texts show whenever they exist, so Apply keeps them.
            QCOMPARE(d->TitleEditField->text(), havePrintData ? QStringLiteral("The Little Red Hen") : QString());
            QCOMPARE(d->InstructionsEditField->toPlainText(),
                     havePrintData ? QStringLiteral("My own instructions.") : QString());
            // The box starts ticked, so these two clicks untick it and tick it again, swapping the
            // field's text both ways while data is missing.
            d->UseDefaultCheckBox->click();
            d->UseDefaultCheckBox->click();
            d->PrintborderCB->click();
            d->DonePushButton->click();
        });
        // The border switch is stored even when the texts are missing.
        QVERIFY(Globals::printborder);
        if (havePrintData) {
            QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("The Little Red Hen"));
            QCOMPARE(Globals::PrintData->AuthorText, QStringLiteral("A. Teacher"));
            QCOMPARE(Globals::PrintData->InstructionText, QStringLiteral("My own instructions."));
        }
    }
};

QObject *NewPrintInfoDialogTests()
{
    return new TestPrintInfoDialog;
}

#include "test_print_info_dialog.moc"
