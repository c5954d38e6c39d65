// The print preview window: its flag and Window-menu entry, every way of closing it,
// and a paint that draws the first page without touching the printing state.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/PageSetupText.h"
#include "printing/dialogs/PrintPreviewWindow.h"

#include <QAction>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

using namespace DialogTestSupport;

namespace {

// Gathers the text of each action the menu bar currently lists under Window, so a test can count
// entries by title; a title that appears twice is counted twice.
QStringList WindowEntries()
{
    QStringList texts;
    for (QAction *a : MainMenuBar::instance()->WindowsCurrentItems())
        texts << a->text();
    return texts;
}

// Dark pixels inside the sheet: ink of the drawn worksheet.
int InkPixels(const QImage &image)
{
    int ink = 0;
    // Every pixel of the grabbed image is scanned; qGray gives 0 to 255, so only pixels darker
    // than 96 count as ink, and light paper and pale rules are left out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ++ink;
    return ink;
}

} // namespace

// Each data row runs between init and cleanup, so every test starts with no preview window, a
// fresh long passage and no stored page setup.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        PrintingFixture::ResetFormats();
        Globals::ClozeData = PrintingFixture::LongPassage(3);
        // The flag is cleared by hand because a row that failed before closing the window would
        // otherwise leave it set for the next row.
        App::instance()->PrintPreviewWindowVisible = false;
    }
    void cleanup()
    {
        // Deletes the window only if a row left it open; the closing rows expect it already gone,
        // and the next row's first check needs exists() to be false.
        if (PrintPreviewWindow::exists())
            delete PrintPreviewWindow::instance();
        // Clearing both the layout and its saved text keeps an A4 row of pageSize from reaching
        // the next row, whose Letter case needs nothing stored.
        Printing::PrintSetup.reset();
        Printing::PrintSetupString.clear();
    }

    void openAndClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "closebox";
        QTest::newRow("New") << "new";
    }
    void openAndClose()
    {
        QFETCH(QString, way);
        App *app = App::instance();
        QVERIFY(!PrintPreviewWindow::exists());
        // instance() creates and shows the window when none exists; the second call must return
        // the same object, not a new one.
        PrintPreviewWindow *w = PrintPreviewWindow::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(PrintPreviewWindow::instance(), w); // one window
        QVERIFY(app->PrintPreviewWindowVisible);
        QCOMPARE(WindowEntries().count(QStringLiteral("Print Preview")), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(w->size(), QSize(478, 712));
        QCOMPARE(w->PushButton1->text(), QStringLiteral("Close"));

        // Each row closes the window a different way; the last branch is the "new" row, where
        // starting a new cloze must close the preview as well.
        if (way == QLatin1String("button"))
            w->PushButton1->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else if (way == QLatin1String("closebox"))
            w->close();
        else
            app->NewCloze();

        // The flag and the menu entry must clear at once, but the window may be deleted later, so
        // QTRY_VERIFY polls until it is gone or the timeout passes.
        QVERIFY(!app->PrintPreviewWindowVisible);
        QCOMPARE(WindowEntries().count(QStringLiteral("Print Preview")), 0);
        QTRY_VERIFY(!PrintPreviewWindow::exists());
    }

    void newClozeNeverCreatesIt()
    {
        // Starting a new cloze with no preview open must not open one as a side effect.
        App::instance()->NewCloze();
        QVERIFY(!PrintPreviewWindow::exists());
        QCOMPARE(WindowEntries().count(QStringLiteral("Print Preview")), 0);
    }

    // A paint draws the first page of the worksheet and leaves the printing state as
    // it found it: lists, cursors, flags, texts, the readability copy and the random
    // generator.
    void paintLeavesStateAndDraws_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("Style One") << 0;
        QTest::newRow("Cover Up") << 3;
        QTest::newRow("Jumble") << 6;
        QTest::newRow("Readability Measure") << 11;
        QTest::newRow("Solution") << 12;
    }
    void paintLeavesStateAndDraws()
    {
        QFETCH(int, style);
        // The state a print of another style left behind.
        auto other = PrintingFixture::Passage(QStringLiteral("Other words, other lines.\nSecond line here."),
                                              {QStringLiteral("lines")});
        // A print with style 6 first fills the printing globals from a different passage, so the
        // snapshot below holds values the paint could overwrite; the scoped PrintGraphics is gone
        // before the preview opens.
        Printing::StyleCode = 6;
        {
            PrintGraphics g(QSizeF(612, 792));
            Printing::BuildClozeForPrint(g, *other);
            Printing::PrintCloze(g);
        }
        Printing::StyleCode = style;
        Printing::Random().seed(99);
        const QVector<QString> body = Printing::BodyTextWords, list = Printing::LastTextWords,
                               lines = Printing::RandomLines;
        const int64_t nextBody = Printing::NextBodyWord, nextList = Printing::NextListWord,
                      nextLine = Printing::NextLinePosition;
        const double margin = Printing::MarginSize, ratio = Printing::DrawRatio, lineHeight = Printing::LineHeight;
        const bool useLines = Printing::UseLines, drawHalf = Printing::DrawHalf;
        const QString secTitle = Globals::PrintData->SecTitleText;
        const ClozeDataClass readability = *Globals::ReadabilityClozeData;
        QRandomGenerator random = Printing::Random();

        PrintPreviewWindow *w = PrintPreviewWindow::instance();
        // Grabbing renders the canvas widget into a pixmap, which runs the paint under test.
        const QImage canvas = w->PreviewCanvas->grab().toImage();
        Shoot(w, QStringLiteral("print-preview-%1").arg(style));

        // More than 2000 dark pixels means worksheet text was drawn; an empty sheet has almost
        // none.
        QVERIFY2(InkPixels(canvas) > 2000, "the preview is blank");
        // StyleCode is an int64_t, so the row's int is widened to compare equal types.
        QCOMPARE(Printing::StyleCode, int64_t(style));
        QCOMPARE(Printing::BodyTextWords, body);
        QCOMPARE(Printing::LastTextWords, list);
        QCOMPARE(Printing::RandomLines, lines);
        QCOMPARE(Printing::NextBodyWord, nextBody);
        QCOMPARE(Printing::NextListWord, nextList);
        QCOMPARE(Printing::NextLinePosition, nextLine);
        QCOMPARE(Printing::MarginSize, margin);
        QCOMPARE(Printing::DrawRatio, ratio);
        QCOMPARE(Printing::LineHeight, lineHeight);
        QCOMPARE(Printing::UseLines, useLines);
        QCOMPARE(Printing::DrawHalf, drawHalf);
        QCOMPARE(Globals::PrintData->SecTitleText, secTitle);
        QCOMPARE(Globals::ReadabilityClozeData->EditedWords, readability.EditedWords);
        QCOMPARE(Globals::ReadabilityClozeData->WordStatus, readability.WordStatus);
        QCOMPARE(Printing::Random().generate(), random.generate());
    }

    // The sheet follows the stored page setup.
    void pageSize_data()
    {
        QTest::addColumn<int>("source"); // 0 none, 1 page setup object, 2 only the saved text
        QTest::addColumn<QSizeF>("size");
        // Sizes are in points at 72 per inch: 612 by 792 is US Letter, and A4 rounds to 595 by
        // 842.
        QTest::newRow("nothing stored: Letter") << 0 << QSizeF(612, 792);
        QTest::newRow("A4 page setup") << 1 << QSizeF(595, 842);
        QTest::newRow("A4 saved text") << 2 << QSizeF(595, 842);
    }
    void pageSize()
    {
        QFETCH(int, source);
        QFETCH(QSizeF, size);
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        if (source == 1)
            Printing::PrintSetup = a4;
        // Only the saved text is set here, so the preview must read the layout back from that
        // string to reach A4; with neither set it falls back to Letter.
        if (source == 2)
            Printing::PrintSetupString = PageSetupText::fromLayout(a4, QString());
        const QSizeF page = PrintPreviewWindow::PreviewPageSize();
        // Both sides are rounded because A4 in points is not a whole number.
        QCOMPARE(qRound(page.width()), qRound(size.width()));
        QCOMPARE(qRound(page.height()), qRound(size.height()));
    }
};

// Returns a new test object for a runner elsewhere; nothing here keeps the pointer, so the caller
// takes ownership.
QObject *NewPrintPreviewTests()
{
    return new TestPrintPreview;
}

#include "test_print_preview.moc"
