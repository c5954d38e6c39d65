// A worksheet printed after using the three dialogs shows the chosen texts, fonts and
// switches: checked in the drawing operations and in the PDF itself.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "printing/dialogs/ChangeFormatWindow.h"
#include "printing/dialogs/PrintInfoWindow.h"
#include "printing/dialogs/ReadabilityNthWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace DialogTestSupport;

namespace {

// Runs the tool with -v and reports whether it ended normally within 5 seconds. A tool that is not
// installed fails to start, so waitForFinished returns false.
bool HaveTool(const QString &tool)
{
    QProcess p;
    p.start(tool, {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

// Waits up to a minute and returns only standard output, decoded as UTF-8. Standard error is
// dropped, and a failed run gives an empty or partial string.
QString RunTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds the first recorded Text or WrappedText call whose text contains `text`, or returns null
// when there is none. The pointer points into `calls`, so it stays valid only while the vector is
// unchanged.
const PrintDrawCall *FindText(const std::vector<PrintDrawCall> &calls, const QString &text)
{
    for (const PrintDrawCall &c : calls)
        if ((c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText) && c.text.contains(text))
            return &c;
    return nullptr;
}

} // namespace

class TestDialogsPrint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        PrintingFixture::ResetFormats();
    }

    void worksheetAfterDialogs()
    {
        // The expected font names in the recorded calls and in the PDF depend on these three
        // families being installed, so the test skips when any is missing.
        const QStringList families = QFontDatabase::families();
        for (const char *f : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"})
            if (!families.contains(QLatin1String(f)))
                QSKIP("the DejaVu fonts are not installed");
        if (!HaveTool(QStringLiteral("pdftotext")) || !HaveTool(QStringLiteral("pdffonts")))
            QSKIP("poppler-utils (pdftotext, pdffonts) is not installed");

        // "hen" occurs once and "wheat" three times, so each gap word gives numbered gaps for the
        // first-letter checks below.
        Globals::ClozeData = PrintingFixture::Passage(
            QStringLiteral("The little red hen found some wheat. She planted the wheat in the garden, and the "
                           "wheat grew tall and golden in the sun."),
            {QStringLiteral("hen"), QStringLiteral("wheat")});
        Globals::printborder = false;
        Globals::numwords = false;
        Printing::MissingWordDisplayOptions = 0;
        // The title holds markup characters to show that it reaches the PDF as literal text.
        const QString title = QStringLiteral("Kitchen <Garden> & Co");

        OnNextDialog<PrintInfoWindow>([&](PrintInfoWindow *d) {
            d->TitleEditField->setText(title);
            d->AuthorEditField->setText(QStringLiteral("B. Writer"));
            d->InstructionsEditField->setPlainText(QStringLiteral("Write one word in each gap."));
            // The fixture's reset state is border off and numbers off as set above, so these
            // clicks turn both on. Radio 1 picks the first-letter gap format.
            d->PrintborderCB->click();
            d->NumWordsCB->click();
            d->WordOptionsRadioButton[1]->click();
            d->DonePushButton->click();
        });
        // The second argument opens the tall form with the gap controls, which the radio click
        // above needs.
        PrintInfoWindow::ShowModalWithin(nullptr, true);

        OnNextDialog<ChangeFormatWindow>([](ChangeFormatWindow *d) {
            const char *fonts[3] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
            const char *sizes[3] = {"24", "10", "14"};
            for (int k = 0; k < 3; ++k) {
                d->FontPopupMenu[k]->setCurrentText(QString::fromLatin1(fonts[k]));
                d->SizePopupMenu[k]->setCurrentText(QString::fromLatin1(sizes[k]));
            }
            // The header is already bold, so ticking italic makes it bold italic. The instructions
            // become italic.
            d->ItalicCheckBox[0]->click();
            d->ItalicCheckBox[1]->click();
            d->TabCountEditField->setText(QStringLiteral("2,9"));
            d->SavePushButton->click();
        });
        ChangeFormatWindow::ShowModalWithin(nullptr);

        OnNextDialog<ReadabilityNthWindow>([](ReadabilityNthWindow *d) {
            // Radio 1 applies an interval of 7, as the check of NthWord below shows.
            d->WordRadioButton[1]->click();
            d->DonePushButton->click();
        });
        ReadabilityNthWindow::ShowModalWithin(nullptr);

        // "2,9" is read as 2 columns.
        QCOMPARE(Globals::TextTabCount, int64_t(2));
        QCOMPARE(Printing::NthWord, int64_t(7));

        // Style One, printed to a PDF.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("worksheet.pdf"));
        std::vector<PrintDrawCall> calls;
        Printing::StyleCode = 0;
        Printing::StyleName = QStringLiteral("Style One");
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::Letter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            PrintGraphics g(&pdf);
            // Every drawing operation is also recorded in `calls`, so fonts and sizes can be
            // checked without parsing the PDF.
            g.SetRecorder(&calls);
            Printing::BuildClozeForPrint(g, *Globals::ClozeData);
            QCOMPARE(Printing::PrintCloze(g), Printing::PrintResult::Printed);
        }
        const QString shots = qEnvironmentVariable("OBLENTA_DIALOG_SHOTS");
        if (!shots.isEmpty())
            QFile::copy(file, QDir(shots).filePath(QStringLiteral("worksheet.pdf")));

        // The switches: a border, numbered gaps in the first-letter format.
        QVERIFY(std::any_of(calls.begin(), calls.end(),
                            [](const PrintDrawCall &c) { return c.kind == PrintDrawCall::RoundRect; }));
        const PrintDrawCall *heading = FindText(calls, title);
        QVERIFY(heading);
        QCOMPARE(heading->font, QStringLiteral("DejaVu Sans"));
        QCOMPARE(heading->size, 24.0);
        QVERIFY(heading->bold && heading->italic);
        const PrintDrawCall *instructions = FindText(calls, QStringLiteral("Write one word"));
        QVERIFY(instructions);
        QCOMPARE(instructions->font, QStringLiteral("DejaVu Serif"));
        QCOMPARE(instructions->size, 10.0);
        QVERIFY(instructions->italic);
        const PrintDrawCall *body = FindText(calls, QStringLiteral("planted"));
        QVERIFY(body);
        QCOMPARE(body->font, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(body->size, 14.0);

        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
        QVERIFY2(text.contains(title), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Author: B. Writer")));
        QVERIFY(text.contains(QStringLiteral("Write one word in each gap.")));
        // The first gap is numbered {1} and shows the first letter of "hen" followed by at least
        // five underscores. That is the numbered, first-letter format chosen in the dialog.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\{1\\}h_{5,}"))), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\{2\\}w_{5,}"))));
        const QString fonts = RunTool(QStringLiteral("pdffonts"), {file});
        // The embedded font names show the bold italic header, the italic instructions and the
        // plain monospace body.
        for (const char *f : {"DejaVuSans-BoldOblique", "DejaVuSerif-Italic", "DejaVuSansMono"})
            QVERIFY2(fonts.contains(QLatin1String(f)), qPrintable(fonts));

        // The readability worksheet takes the applied interval: candidates 7, 14, 21.
        Printing::StyleCode = 11;
        // A page of 612 by 792 points, the Letter size used above, is enough to build the
        // readability copy of the passage.
        PrintGraphics measure(QSizeF(612, 792));
        Printing::BuildClozeForPrint(measure, *Globals::ClozeData);
        const ClozeDataClass &copy = *Globals::ReadabilityClozeData;
        // Every seventh candidate is selected, so with 25 candidates 25 / 7 = 3 are selected: 7,
        // 14 and 21.
        QCOMPARE(copy.SelectedWordCount, copy.RemovedWordCount / 7);
        // WordStatus is 1-based, so k runs from 1 to RemovedWordCount inclusive.
        for (int64_t k = 1; k <= copy.RemovedWordCount; ++k)
            QCOMPARE(bool(copy.WordStatus[k]), k % 7 == 0);
    }
};

QObject *NewDialogsPrintTests()
{
    return new TestDialogsPrint;
}

#include "test_dialogs_print.moc"
