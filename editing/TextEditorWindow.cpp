#include "editing/TextEditorWindow.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"
#include "app/SingleInstance.h"
#include "app/Toolbar4.h"
#include "app/UiServices.h"
#include "core/FileWriting.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "editing/MainWindow.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace {

SingleInstance<TextEditorWindow> theEditor;

// The content area below the toolbar, as designed.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 420;
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 120;

// Wrapping at word boundaries takes time that grows with the square of the longest
// run of characters without a blank: a text with longer runs than this wraps
// anywhere, so even a text of the largest size opens at once.
constexpr qsizetype kLongestRunWrappedAtWords = 1000;

// The marks with which a text document begins and ends a frame (a table, a cell).
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

// Turns the line and paragraph separators of a text document into line feeds and
// drops the frame marks; everything else, no-break spaces included, stays.
QString FromDocumentText(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        switch (c.unicode()) {
        case 0x2029: // paragraph separator
        case 0x2028: // line separator (Shift+Return)
            text.append(QLatin1Char('\n'));
            break;
        case kBeginningOfFrame:
        case kEndOfFrame:
            break;
        default:
            text.append(c);
        }
    }
    return text;
}

// A rich-text document as plain text: blocks (paragraphs, list items, lines of a
// table cell) are separated by a line end, except that the cells of one table row
// are separated by a blank, so no two words run together.
QString PlainTextOf(const QTextDocument &document)
{
    QString text;
    bool first = true;
    const QTextTable *lastTable = nullptr;
    QTextTableCell lastCell;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A table always has a block before and after it; left empty, they are no
        // lines of the text. (An empty cell gives nothing either.)
        const QChar before = document.characterAt(block.position() - 1);
        const QChar after = document.characterAt(block.position() + block.length() - 1);
        if (block.text().isEmpty()
            && (before.unicode() == kEndOfFrame || after.unicode() == kBeginningOfFrame))
            continue;
        const QTextTable *table = QTextCursor(block).currentTable();
        const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
        if (!first) {
            const bool nextCellOfTheRow = table && table == lastTable && cell.row() == lastCell.row()
                && cell.column() != lastCell.column();
            text += nextCellOfTheRow ? QLatin1Char(' ') : QLatin1Char('\n');
        }
        first = false;
        text += FromDocumentText(block.text());
        lastTable = table;
        lastCell = cell;
    }
    return text;
}

bool HasLongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u' ':
        case u'\t':
        case u'\n':
        case 0x2002: // en space
        case 0x2003: // em space
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            run = 0;
            break;
        default:
            if (++run > kLongestRunWrappedAtWords)
                return true;
        }
    }
    return false;
}

// Chooses the wrapping for a text about to be shown or inserted.
void FitWrapping(QPlainTextEdit *area, const QString &text, bool inserted)
{
    const bool longRun = HasLongRun(text);
    if (inserted && !longRun)
        return; // a text inserted without long runs keeps the wrapping as it is
    const QTextOption::WrapMode mode = longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (area->wordWrapMode() != mode)
        area->setWordWrapMode(mode);
}

// The text of a text area as the editor saves it: every line break one line feed.
QString SavedText(const QPlainTextEdit *area)
{
    // The document's own text: the plain-text view would turn no-break spaces into
    // ordinary ones.
    return FromDocumentText(area->document()->toRawText());
}

// The editor holds no more text than a text file may, so that every file it saves
// opens again, and its text is always taken into the passage quickly. The limit is
// on what is saved: the text's bytes in UTF-8, in which a letter may take up to four.
// True when `incoming` in place of the selection keeps the text within it.
bool FitsLimit(const QPlainTextEdit *area, const QString &incoming)
{
    // Every character takes at most three bytes (four for the two halves of a
    // character beyond the basic plane): a text well below the limit is not counted.
    const QTextCursor cursor = area->textCursor();
    const qint64 characters = qint64(area->document()->characterCount()) - 1 + incoming.size();
    if (characters * 3 <= TextFiles::kMaxTextBytes)
        return true;
    const qint64 size = TextFiles::Utf8Size(SavedText(area)) - TextFiles::Utf8Size(FromDocumentText(cursor.selectedText()))
        + TextFiles::Utf8Size(incoming);
    return size <= TextFiles::kMaxTextBytes;
}

// FitsLimit, telling the teacher when `what` does not fit.
bool HasRoomFor(QPlainTextEdit *area, const QString &incoming, const QString &what)
{
    if (FitsLimit(area, incoming))
        return true;
    UiServices::current().message(area->window(),
                                  what
                                      + QStringLiteral(" was not added: with it, the text in the editor would be "
                                                       "larger than %1, the most the editor holds.")
                                            .arg(TextFiles::MaxTextSizeText()),
                                  MessageStyle::OkOnly);
    return false;
}

// What a key press types into the text area, or nothing.
QString TypedText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QStringLiteral("\n");
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
}

// Inserts text in place of the selection, or at the caret, within the editor's limit.
bool InsertWithinLimit(QPlainTextEdit *area, const QString &text, const QString &what)
{
    if (!HasRoomFor(area, text, what))
        return false;
    FitWrapping(area, text, true);
    area->insertPlainText(text);
    return true;
}

// The text area: plain text only. Pasted or dropped rich text arrives as its plain
// text, with its line ends brought to line feeds.
class PlainTextArea : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && (source->hasText() || source->hasHtml());
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source)
            return;
        QString text;
        if (source->hasText()) {
            text = source->text();
        } else if (source->hasHtml()) {
            QTextDocument rich;
            rich.setHtml(source->html());
            text = PlainTextOf(rich);
        }
        text = TextFiles::NormalizeIncomingText(text);
        if (!text.isEmpty() && InsertWithinLimit(this, text, QStringLiteral("The pasted text")))
            ensureCursorVisible();
    }

    // Typing is held to the limit too, a key at a time.
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = TypedText(event);
        if (!typed.isEmpty() && !HasRoomFor(this, typed, QStringLiteral("The typed text"))) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

} // namespace

// ---- the single instance --------------------------------------------------------------

TextEditorWindow *TextEditorWindow::instance()
{
    return theEditor.getOrCreate([] { new TextEditorWindow; });
}

bool TextEditorWindow::exists()
{
    return theEditor.exists();
}

TextEditorWindow::TextEditorWindow()
{
    theEditor.claim(this);
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

TextEditorWindow::~TextEditorWindow()
{
    theEditor.release(this);
}

void TextEditorWindow::ShowWindow()
{
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// ---- building ---------------------------------------------------------------------------

void TextEditorWindow::Layout()
{
    // The title is set once and never changes while the window is open: its
    // Window-menu entry is found by it.
    setWindowTitle(AppTexts::kTitleTextEdit());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // No minimum of the window's own: its smallest size is what its toolbar and its
    // bottom row (the word count and the Close button) need, so nothing is cut off.
}

void TextEditorWindow::CreateControls()
{
    Toolbar41 = new Toolbar4(this);
    addToolBar(Qt::TopToolBarArea, Toolbar41);
    connect(Toolbar41, &ToolbarBase::Pressed, this, &TextEditorWindow::Toolbar41_Pressed);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("TextEditorContent"));
    m_content->resize(kDesignWidth, kDesignHeight);
    // Room for the word count beside the Close button and a few lines of text.
    m_content->setMinimumSize(kMinimumWidth, kMinimumHeight);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);

    TextEditField = new PlainTextArea(m_content);
    TextEditField->setObjectName(QStringLiteral("TextEditField"));
    TextEditField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextEditField->setTabChangesFocus(true);
    TextEditField->setFrameShape(QFrame::StyledPanel);
    connect(TextEditField, &QPlainTextEdit::textChanged, this, &TextEditorWindow::TextEditField_TextChange);

    Line2 = new QFrame(m_content);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::NoFrame);
    Line2->setAutoFillBackground(true);
    {
        QPalette palette = Line2->palette();
        palette.setColor(QPalette::Window, Qt::black);
        Line2->setPalette(palette);
    }

    StaticText3 = new QLabel(m_content);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setTextFormat(Qt::PlainText);
    StaticText3->setText(AppTexts::kWords());
    StaticText3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    TotalWordsEditField = new QLineEdit(m_content);
    TotalWordsEditField->setObjectName(QStringLiteral("TotalWordsEditField"));
    TotalWordsEditField->setReadOnly(true);
    TotalWordsEditField->setFocusPolicy(Qt::NoFocus);
    {
        QFont font = TotalWordsEditField->font();
        font.setPointSize(12);
        TotalWordsEditField->setFont(font);
    }
    TotalWordsEditField->setText(QStringLiteral("00000"));

    PushButton1 = new QPushButton(AppTexts::kClose(), m_content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &TextEditorWindow::PushButton1_Action);
    // The Close button is the window's cancel button: Escape presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, PushButton1, &QPushButton::click);

    resize(kDesignWidth, kDesignHeight + Toolbar41->sizeHint().height());
    PlaceControls();
    TextEditField->setFocus(Qt::OtherFocusReason);
}

// The text area follows every edge; the word count keeps to the bottom left and the
// Close button to the bottom right, so neither runs over the other in a wide window.
void TextEditorWindow::PlaceControls()
{
    const int width = m_content->width();
    const int height = m_content->height();
    const int fromBottom = height - kDesignHeight;
    const int fromRight = width - kDesignWidth;
    TextEditField->setGeometry(0, 0, width, std::max(0, 360 + fromBottom));
    Line2->setGeometry(0, 360 + fromBottom, width, 1);
    StaticText3->setGeometry(11, 380 + fromBottom, 92, 22);
    TotalWordsEditField->setGeometry(115, 380 + fromBottom, 60, 22);
    PushButton1->setGeometry(540 + fromRight, 380 + fromBottom, 80, 22);
}

bool TextEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        PlaceControls();
    return QMainWindow::eventFilter(watched, event);
}

void TextEditorWindow::ToolbarTheme(int64_t theme)
{
    if (theme != 0 && theme != 1)
        return;
    const bool classic = theme == 0;
    ToolbarBase::setItemIcon(Toolbar41->ToolItem5, classic ? Pictures::icons8open32() : Pictures::icons8open32_OS11());
    ToolbarBase::setItemIcon(Toolbar41->ToolItem6, classic ? Pictures::icons8plus_32() : Pictures::icons8plus_32_OS11());
    ToolbarBase::setItemIcon(Toolbar41->ToolItem1, classic ? Pictures::icons8save32() : Pictures::icons8save32_OS11());
    ToolbarBase::setItemIcon(Toolbar41->ToolItem2,
                             classic ? Pictures::icons8Minus_32() : Pictures::icons8Minus_32_OS11());
}

// ---- opening --------------------------------------------------------------------------

void TextEditorWindow::Event_Open()
{
    ToolbarTheme(Globals::toolbarthemetype);
    Globals::UpdateWindowsMenu(true, this);
    Loading = true;
    GetClozeTextForEditing();
    Loading = false;
    // What closing compares with: the text as the text area gives it back, so that a
    // token the area writes differently (a carriage return) is no change.
    m_takenText = EditorText();
    if (App *app = App::instance())
        m_documentNumber = app->DocumentNumber;
    TextModified = false;
    RefreshEnabling();
}

void TextEditorWindow::GetClozeTextForEditing()
{
    QString text;
    if (const ClozeDataClass *passage = Globals::ClozeData.get()) {
        const int64_t n = std::min<int64_t>(passage->TotalWordCount, int64_t(passage->Words.size()) - 1);
        for (int64_t k = 1; k <= n; ++k)
            text += passage->Words.at(k);
    }
    FitWrapping(TextEditField, text, false);
    TextEditField->setPlainText(text);
    TextEditField->verticalScrollBar()->setValue(0);
    UpdateStatus(EditorText());
}

// ---- the text and its count -------------------------------------------------------------

QString TextEditorWindow::EditorText() const
{
    return SavedText(TextEditField);
}

int64_t TextEditorWindow::CountWords(const QString &text)
{
    // The same classification as the tokenizer, one UTF-16 unit at a time (the two
    // halves of a character outside the basic plane are both word characters).
    int64_t count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool word = Globals::IsWordChar(c.unicode());
        if (word && !inWord)
            ++count;
        inWord = word;
    }
    return count;
}

void TextEditorWindow::UpdateStatus(const QString &text)
{
    TotalWordsEditField->setText(QString::number(CountWords(text)));
}

void TextEditorWindow::TextEditField_TextChange()
{
    if (Loading)
        return;
    TextModified = true;
    RefreshEnabling();
    const QString text = EditorText();
    UpdateStatus(text);
    FitWrapping(TextEditField, text, false);
}

void TextEditorWindow::Event_EnableMenuItems()
{
    Toolbar41->ToolItem1->setEnabled(TextModified);
    // Delete ALL has nothing to delete in an empty text.
    Toolbar41->ToolItem2->setEnabled(!TextEditField->document()->isEmpty());
}

void TextEditorWindow::RefreshEnabling()
{
    Event_EnableMenuItems();
    App::EnableMenuItems();
}

// ---- toolbar ----------------------------------------------------------------------------

void TextEditorWindow::Toolbar41_Pressed(ToolbarBase *toolbar, QAction *item)
{
    Q_UNUSED(toolbar)
    if (!item)
        return;
    const QString caption = item->text();
    auto is = [&caption](const QString &entry) { return caption.compare(entry, Qt::CaseInsensitive) == 0; };
    if (is(AppTexts::kFileOpenText1()))
        OpenText();
    else if (is(AppTexts::kFileOpenText2()))
        AppendText();
    else if (is(AppTexts::kFileSave2()))
        SaveTextFile();
    else if (is(AppTexts::kFileOpenText3()))
        DeleteAll();
}

bool TextEditorWindow::AskToSaveText(const QString &question)
{
    switch (UiServices::current().message(this, question,
                                          MessageStyle::YesNoCancel + MessageStyle::Question)) {
    case UiServices::Yes:
        // Only a text that was really written may be replaced: a cancelled save
        // dialog or a failed write stops the command.
        return SaveTextFile();
    case UiServices::No:
        return true;
    default:
        return false;
    }
}

bool TextEditorWindow::ChooseAndReadTextFile(QString &text, QString &fileName)
{
    // The editor's dialogs start on the desktop and leave the shared last folder alone.
    const QString filter = FileTypes::DialogFilter(FileTypes::Text() ? FileTypes::Text()->toString()
                                                                     : QStringLiteral("text/plain"));
    const QString file = UiServices::current().openFile(
        this, AppTexts::kFileOpenMsg1(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), filter);
    if (file.isEmpty())
        return false;
    const TextFiles::TextResult read = TextFiles::ReadTextFile(file);
    if (!read.ok()) {
        UiServices::current().message(this, read.message.isEmpty() ? AppTexts::kFileOpenMsg() : read.message,
                                      read.styleCode);
        return false;
    }
    text = read.text;
    fileName = QFileInfo(file).fileName();
    return true;
}

void TextEditorWindow::OpenText()
{
    if (TextModified && !AskToSaveText(AppTexts::kTextMsg1()))
        return;
    // A cancelled dialog or a file that cannot be read leaves the text as it was,
    // still counted as changed when it was: the close question keeps protecting it.
    QString text, fileName;
    if (!ChooseAndReadTextFile(text, fileName))
        return;
    // A file within the limit of text files can still grow past it as UTF-8 (its
    // accents in Windows-1252, say): such a text could not be saved to open again.
    if (TextFiles::Utf8Size(text) > TextFiles::kMaxTextBytes) {
        UiServices::current().message(this,
                                      QStringLiteral("The text of %1 was not opened: saved from the editor "
                                                     "as UTF-8, it would be larger than %2, the most the editor holds.")
                                          .arg(TextFiles::Quoted(fileName), TextFiles::MaxTextSizeText()),
                                      MessageStyle::OkOnly);
        return;
    }
    FitWrapping(TextEditField, text, false);
    TextEditField->setPlainText(text);
    m_textReplaced = true;
    TextModified = false;
    RefreshEnabling();
}

void TextEditorWindow::AppendText()
{
    QString text, fileName;
    if (!ChooseAndReadTextFile(text, fileName))
        return;
    // Replaces the selection, or goes in at the caret; the change marks the text.
    InsertWithinLimit(TextEditField, text,
                      QStringLiteral("The text of ") + TextFiles::Quoted(fileName));
}

void TextEditorWindow::DeleteAll()
{
    if (TextModified && !AskToSaveText(AppTexts::kTextMsg1()))
        return;
    TextEditField->clear();
    m_textReplaced = true;
    TextModified = false;
    RefreshEnabling();
}

bool TextEditorWindow::SaveTextFile()
{
    // Every file the editor saves opens again. The editor keeps its text within the
    // limit; a text that came past it another way is refused before a file is chosen.
    const QByteArray bytes = EditorText().toUtf8();
    if (bytes.size() > TextFiles::kMaxTextBytes) {
        UiServices::current().message(this,
                                      QStringLiteral("The text was not saved: as UTF-8 it is larger than %1, the most "
                                                     "a text file may hold. Please shorten it.")
                                          .arg(TextFiles::MaxTextSizeText()),
                                      MessageStyle::OkOnly);
        return false;
    }
    const QString file = UiServices::current().saveFile(
        this, AppTexts::kFileSaveTitle(), AppTexts::kFileSave8(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QStringLiteral("Clozetext.txt"), QString());
    // A cancelled dialog or a failed write leaves the text marked as changed.
    if (file.isEmpty())
        return false;
    if (!FileWriting::WriteWholeFile(file, bytes)) {
        UiServices::current().message(this, AppTexts::kFileSaveProb(), MessageStyle::OkOnly);
        return false;
    }
    TextModified = false;
    RefreshEnabling();
    return true;
}

// ---- closing ----------------------------------------------------------------------------

void TextEditorWindow::PushButton1_Action()
{
    close();
}

bool TextEditorWindow::Event_CancelClose()
{
    UiServices &ui = UiServices::current();
    // The window closes only when the text was written or given up.
    if (TextModified && !AskToSaveText(QStringLiteral("Save text first ?")))
        return true;

    m_replaceOnClose = false;
    // An unchanged text leaves the document, its file, gaps and options alone.
    if (EditorText() == m_takenText)
        return false;

    App *app = App::instance();
    const ClozeDataClass *passage = Globals::ClozeData.get();
    const bool otherDocument = app && app->DocumentNumber != m_documentNumber && passage
        && (passage->TotalWordCount > 0 || app->ClozeModified);
    // The questions before the text replaces the passage; Yes goes on to the next.
    QStringList questions;
    if (otherDocument) {
        questions << QStringLiteral("Another Cloze passage was opened while the text editor was open.\n"
                                    "Replace it with the text of the editor?");
    }
    if (passage && passage->SelectedWordCount >= 1) {
        questions << AppTexts::kMsgTextEdit() + QLatin1Char('\n') + AppTexts::kMsgTextEdit1();
    } else if (!otherDocument && m_textReplaced && app && app->ClozeModified) {
        // After Open Text or Delete ALL the text no longer comes from the passage: an
        // unsaved passage is not replaced by it without a question.
        questions << QStringLiteral("The Cloze passage has changes that are not saved.\n"
                                    "Replace it with the text of the editor?");
    }
    for (const QString &question : std::as_const(questions)) {
        switch (ui.message(this, question, MessageStyle::YesNoCancel + MessageStyle::Caution)) {
        case UiServices::Yes:
            break;
        case UiServices::No:
            return false; // the passage stays as it is, gaps and all; the text is dropped
        default:
            return true;
        }
    }
    m_replaceOnClose = true;
    return false;
}

void TextEditorWindow::Event_Close()
{
    if (m_replaceOnClose) {
        m_replaceOnClose = false;
        if (App *app = App::instance()) {
            app->NewCloze();
            // The label first: the redraw of PutEditedClozeText then serves both (a
            // second one doubles the time a long passage takes to come in).
            if (MainWindow *main = MainWindow::maybeInstance())
                main->FileNameEditField->setText(QStringLiteral("Untitled"));
            PutEditedClozeText();
            app->ClozeModified = true;
            App::EnableMenuItems();
            // Said now, before any work is done on a passage that could not be kept.
            const QString tooLong =
                TextFiles::TooLongToSaveMessage(*Globals::ClozeData, QString(), AppTexts::kClozeEditEdit());
            if (!tooLong.isEmpty())
                UiServices::current().message(MainWindow::maybeInstance(), tooLong, MessageStyle::Caution);
        }
    }
    Globals::UpdateWindowsMenu(false, this);
}

void TextEditorWindow::PutEditedClozeText()
{
    // The closing line end lets the tokenizer take a last word that has nothing
    // after it; the passage always ends with a line end. A text that ends with one
    // already gets no second: every round through the editor would otherwise add
    // another empty line at the end of the passage.
    QString text = TextFiles::NormalizeIncomingText(EditorText());
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    if (App *app = App::instance())
        app->ParseText(text);
    if (MainWindow *main = MainWindow::maybeInstance())
        main->UpdateDisplay();
}

void TextEditorWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_opened && Event_CancelClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
    // The window is on its way out: the next showing builds a new one.
    theEditor.release(this);
    if (m_opened)
        Event_Close();
}
