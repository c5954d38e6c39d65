// Every caption of the program's windows fits its control in each language the
// program speaks: labels, buttons, check boxes, radio buttons, list headings, status
// strips and toolbars. Nothing is cut off, nothing lies outside its window, and no
// toolbar button is pushed into the toolbar's overflow menu, even at the smallest
// size a window can have.

#include "SmallWindowsFixture.h"

#include "app/AboutWindow.h"
#include "app/SplashWnd.h"
#include "app/TextFormatWindow.h"
#include "app/Toolbar1.h"
#include "app/ToolbarBase.h"
#include "editing/ListEditorWindow.h"
#include "editing/PictureBrowser.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/RemoveNthWindow.h"
#include "editing/RemoveSelectedWindow.h"
#include "editing/TextEditorWindow.h"
#include "layout/LayoutEditorWindow.h"
#include "resources/texts/AppTexts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace SmallWindows;

namespace {

// A laptop screen: the windows open at the sizes they would have there.
const QByteArray kScreen = R"({"windowFrameMargins": false,
  "screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1280, "height": 900, "logicalDpi": 96, "dpr": 1}]})";

// The controls of `window` whose text does not fit, as "object name: text".
QStringList CutOff(QWidget *window)
{
    QStringList out;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        // Hidden controls are skipped, as are controls whose top-level window is another window,
        // such as a dialog parented to this one, since that window is checked on its own.
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        QString text;
        bool fits = true;
        // Where the text is drawn, in the control's own coordinates.
        QRect drawn = w->rect();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            // Empty labels and rich-text labels are not measured; only plain one-line or
            // word-wrapped text is checked.
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            if (label->wordWrap()) {
                // A wrapped label fits when the height it needs at its present width is no more
                // than the height it has.
                fits = label->heightForWidth(label->width()) <= label->height();
            } else {
                // An unwrapped label needs its size-hint width and one line of its font in height.
                const QSize needed(label->sizeHint().width(), label->fontMetrics().height());
                fits = needed.width() <= label->width() && needed.height() <= label->height();
                // The needed size, clipped to the label, is placed by the label's alignment and
                // direction; for example, a 60x16 text in a right-aligned, vertically centred
                // 100x20 label is drawn at x 40, y 2, and that rectangle feeds the outside check
                // below.
                drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                            needed.boundedTo(label->size()), label->rect());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            // Tool buttons are left out of this text check.
            if (text.isEmpty() || qobject_cast<QToolButton *>(w))
                continue;
            // Only width is compared for buttons, against their size hint.
            fits = button->sizeHint().width() <= button->width();
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (!header->model())
                continue;
            for (int i = 0; i < header->count(); ++i) {
                const QString heading = header->model()->headerData(i, header->orientation()).toString();
                // The heading's advance plus an 8-pixel allowance must fit the section: a heading
                // 52 pixels wide needs 60, so a 58-pixel section is reported under the header's
                // object name.
                const int needed = header->fontMetrics().horizontalAdvance(heading) + 8;
                if (needed > header->sectionSize(i))
                    out << header->objectName() + QStringLiteral(": ") + heading;
            }
            // Headers report each section themselves and skip the shared fit and outside checks
            // below, which need a single text.
            continue;
        } else if (auto *toolbar = qobject_cast<QToolBar *>(w)) {
            // Every button in the bar itself, none in the overflow menu.
            for (QAction *item : toolbar->actions()) {
                if (ToolbarBase::kindOf(item) != ToolbarBase::PushButton)
                    continue;
                QWidget *button = toolbar->widgetForAction(item);
                // An item counts as overflowed when the bar has no widget for it, its widget is
                // hidden, or the widget is not wholly inside the bar's rectangle.
                if (!button || !button->isVisible() || !toolbar->rect().contains(button->geometry()))
                    out << QStringLiteral("overflow: ") + item->text();
            }
            continue;
        } else {
            continue;
        }
        if (!fits)
            out << w->objectName() + QStringLiteral(": ") + text;
        // Drawn inside its window.
        const QRect inWindow(w->mapTo(window, drawn.topLeft()), drawn.size());
        // The drawn rectangle, mapped into window coordinates, must lie within the window's own
        // rectangle at origin 0,0.
        if (!window->rect().contains(inWindow))
            out << QStringLiteral("outside: ") + w->objectName() + QStringLiteral(": ") + text;
    }
    return out;
}

void ExpectFits(QWidget *window, const QString &what)
{
    // Pending events such as layout requests after a show or resize run first, so the geometry
    // measured is the settled one.
    QCoreApplication::processEvents();
    const QStringList cut = CutOff(window);
    // All failures for one window are reported together, joined by " | " after the description.
    QVERIFY2(cut.isEmpty(), qPrintable(what + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each language row: the single-instance windows are deleted, deferred deletions
    // are flushed, and the translation is unloaded, so the next row builds every window afresh in
    // its own language.
    void cleanup()
    {
        if (LayoutEditorWindow::exists())
            delete LayoutEditorWindow::instance();
        if (TextEditorWindow::exists())
            delete TextEditorWindow::instance();
        if (ListEditorWindow::exists())
            delete ListEditorWindow::instance();
        if (AboutWindow::exists())
            delete AboutWindow::instance();
        delete MainWindow::maybeInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTexts::unloadTranslation();
    }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        // English always comes first and needs no translation loaded.
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : AppTexts::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windows()
    {
        QFETCH(QString, language);
        // Any other language must load, or the row fails before any window is built.
        if (language != QLatin1String("en"))
            QVERIFY(AppTexts::loadTranslation(language));

        // The main window at its smallest, with the longer of the picture button's two
        // captions.
        MainWindow *main = freshMainWindow();
        main->show();
        // Resize is bounded by the window's minimum size, so the later 1x1 request leaves the main
        // window at the smallest size it allows.
        main->resize(main->minimumSizeHint());
        main->resize(1, 1);
        ExpectFits(main, QStringLiteral("main window"));
        // The picture button keeps its width whichever caption it shows.
        const int barWidth = main->Toolbar12->sizeHint().width();
        // With the other caption shown, the toolbar's hinted width must stay the same, so neither
        // caption can push items into overflow.
        main->Toolbar12->TBGraphic->setText(AppTexts::kGraphicOff());
        QCOMPARE(main->Toolbar12->sizeHint().width(), barWidth);
        ExpectFits(main, QStringLiteral("main window, Hide Image"));

        // The picture browser, over an empty folder, as the Photos button opens it.
        PictureBrowser *browser = main->Browser();
        // The temporary folder is empty and is removed when this test function returns.
        QTemporaryDir pictures;
        browser->setFolder(pictures.path());
        browser->show();
        ExpectFits(browser, QStringLiteral("picture browser"));
        browser->resize(1, 1);
        ExpectFits(browser, QStringLiteral("picture browser at its smallest"));
        browser->hide();

        TextEditorWindow *text = TextEditorWindow::instance();
        text->ShowWindow();
        ExpectFits(text, QStringLiteral("text editor"));
        // Each window is checked at its opening size and again at its smallest.
        text->resize(1, 1);
        ExpectFits(text, QStringLiteral("text editor at its smallest"));

        ListEditorWindow *list = ListEditorWindow::instance();
        list->ShowWindow();
        ExpectFits(list, QStringLiteral("list editor"));
        list->resize(1, 1);
        ExpectFits(list, QStringLiteral("list editor at its smallest"));

        {
            // Each dialog is parented to the main window and lives only for its block, so it is
            // destroyed before the next one opens.
            RemoveNthWindow dialog(main);
            dialog.show();
            ExpectFits(&dialog, QStringLiteral("remove every Nth word"));
        }
        {
            RemoveSelectedWindow dialog(main);
            dialog.show();
            ExpectFits(&dialog, QStringLiteral("remove a word"));
        }
        {
            PlayerOptionsWindow dialog(main);
            dialog.show();
            ExpectFits(&dialog, QStringLiteral("player options"));
        }
        {
            TextFormatWindow dialog(main);
            dialog.show();
            ExpectFits(&dialog, QStringLiteral("screen font"));
        }
        // The About box is shown through a static call and then reached through its instance.
        AboutWindow::ShowWindow();
        ExpectFits(AboutWindow::instance(), QStringLiteral("About box"));

        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        layout->show();
        ExpectFits(layout, QStringLiteral("layout editor"));
        layout->resize(1, 1);
        ExpectFits(layout, QStringLiteral("layout editor at its smallest"));
    }
};

int main(int argc, char **argv)
{
    TestCaptionsFit test;
    // The fixture runs the test under the laptop screen description, so windows open at the sizes
    // they would have there.
    return SmallWindows::run(test, argc, argv, kScreen);
}

#include "test_captions_fit.moc"
