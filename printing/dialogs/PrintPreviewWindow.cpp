/*
 * Holds the preview window in theWindow: instance() creates, registers, shows and opens it. Every
 * way out (the close box, Close, Escape, CloseWindow, deletion) reaches Event_Close, whose
 * m_closed guard clears the visible flag and the Window menu entry only once. Each canvas paint
 * goes to PreviewCanvas_Paint. It sizes a white sheet from the page setup, then builds and draws
 * the worksheet's first page on it. A printing snapshot is taken before the build and put back
 * after, so a paint leaves the print state as it found it.
 */
#include "printing/dialogs/PrintPreviewWindow.h"

#include "app/App.h"
#include "app/GlobalsUi.h"
#include "app/PageSetupText.h"
#include "app/SingleInstance.h"
#include "core/Globals.h"
#include "printing/PrintGraphics.h"
#include "printing/Printing.h"
#include "printing/PrintingSnapshot.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

SingleInstance<PrintPreviewWindow> theWindow;

// The canvas hands its paint event to the window.
class PreviewCanvasWidget : public QWidget
{
public:
    PreviewCanvasWidget(PrintPreviewWindow *window) : QWidget(window), m_window(window) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_window->PreviewCanvas_Paint(painter);
    }

private:
    PrintPreviewWindow *m_window;
};

} // namespace

PrintPreviewWindow *PrintPreviewWindow::instance()
{
    return theWindow.getOrCreate([] {
        auto *w = new PrintPreviewWindow;
        theWindow.claim(w);
        w->show();
        w->Event_Open();
    });
}

bool PrintPreviewWindow::exists()
{
    return theWindow.exists();
}

void PrintPreviewWindow::CloseWindow()
{
    // Closing sends the close event, so closeEvent does the flag and menu cleanup here.
    if (PrintPreviewWindow *w = theWindow.get()) {
        w->close();
        return;
    }
    // No window: the flag must not say otherwise.
    if (App *app = App::instance())
        app->PrintPreviewWindowVisible = false;
}

PrintPreviewWindow::PrintPreviewWindow() : QDialog(nullptr)
{
    // A closed window is deleted, so the destructor's Event_Close and release follow every close;
    // m_closed stops the cleanup from running twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The child geometries in CreateControls are absolute and assume this size: line at 56, canvas
    // 59 to 679, button 683 to 707.
    setFixedSize(478, 712);
    CreateControls();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    // Covers deletion that never passed through closeEvent or done.
    Event_Close();
    theWindow.release(this);
}

void PrintPreviewWindow::CreateControls()
{
    Line1 = new QFrame(this);
    // width() is already 478 here because setFixedSize ran before CreateControls.
    Line1->setGeometry(0, 56, width(), 3);
    Line1->setAutoFillBackground(true);
    QPalette black = Line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(black);

    PreviewCanvas = new PreviewCanvasWidget(this);
    PreviewCanvas->setGeometry(0, 59, 478, 620);
    PreviewCanvas->setFocusPolicy(Qt::NoFocus);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(374, 683, 80, 24);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &PrintPreviewWindow::PushButton1_Action);
}

void PrintPreviewWindow::Event_Open()
{
    SaveSizeInfo();
    Globals::UpdateWindowsMenu(true, this);
    if (App *app = App::instance())
        app->PrintPreviewWindowVisible = true;
    App::EnableMenuItems();
    // Each opening restarts paging at page 1 with no further pages pending.
    CurrentPage = 1;
    MorePages = false;
    PreviewCanvas->update();
}

// Runs once, whichever way the window goes: the close box, Close, Escape, NewCloze.
void PrintPreviewWindow::Event_Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Globals::UpdateWindowsMenu(false, this);
    if (App *app = App::instance())
        app->PrintPreviewWindowVisible = false;
}

void PrintPreviewWindow::closeEvent(QCloseEvent *event)
{
    Event_Close();
    event->accept();
}

// Escape and Close end here; the dialog's own close does not always send a close
// event.
void PrintPreviewWindow::done(int result)
{
    Event_Close();
    QDialog::done(result);
}

void PrintPreviewWindow::SaveSizeInfo()
{
    fieldHeight = PreviewCanvas->height();
}

void PrintPreviewWindow::PushButton1_Action()
{
    close();
}

QSizeF PrintPreviewWindow::PreviewPageSize()
{
    // The live page setup wins, then the stored setup text if it parses, then 612 by 792 points
    // (8.5 by 11 inches at 72 points per inch).
    if (Printing::PrintSetup)
        return Printing::PrintSetup->fullRect(QPageLayout::Point).size();
    QPageLayout layout;
    QString printer;
    if (!Printing::PrintSetupString.isEmpty() && PageSetupText::parse(Printing::PrintSetupString, layout, printer))
        return layout.fullRect(QPageLayout::Point).size();
    return QSizeF(612, 792);
}

void PrintPreviewWindow::PreviewCanvas_Paint(QPainter &painter)
{
    const QRectF area = PreviewCanvas->rect();
    painter.fillRect(area, palette().color(QPalette::Mid));

    // The sheet, scaled to fit the canvas with a small border, centred.
    const QSizeF page = PreviewPageSize();
    if (page.width() <= 0 || page.height() <= 0)
        return;
    constexpr double border = 12.0;
    // Letter on the 478 by 620 canvas gives min(454/612, 596/792) = min(0.742, 0.753) = 0.742. The
    // sheet is then 454 by 587.5, with its origin at (12, 16.2).
    const double scale = std::min((area.width() - 2 * border) / page.width(),
                                  (area.height() - 2 * border) / page.height());
    // Reached when the canvas is 24 pixels or less in either direction.
    if (scale <= 0)
        return;
    const QSizeF shown = page * scale;
    const QPointF origin(area.center().x() - shown.width() / 2, area.center().y() - shown.height() / 2);
    painter.fillRect(QRectF(origin, shown), Qt::white);

    // Without a document, only the blank sheet is shown.
    if (!Globals::ClozeData)
        return;
    // The build and the run write the printing state; the preview works on a copy.
    const PrintingSnapshot saved;
    painter.save();
    // Translating and scaling puts page point (0, 0) at the sheet's corner, so the build and the
    // run work in page points, as they do when printing.
    painter.translate(origin);
    painter.scale(scale, scale);
    {
        // The inner block ends g before the painter state is restored and the snapshot is put
        // back.
        PrintGraphics g(&painter, page);
        Printing::BuildClozeForPrint(g, *Globals::ClozeData);
        DrawPreview(g);
    }
    painter.restore();
    saved.Restore();
}

void PrintPreviewWindow::DrawPreview(PrintGraphics &g)
{
    // A preview context starts no second page, so the run ends after the first.
    Printing::PrintCloze(g);
}
