// The passage text editor: opening from the passage, the word count, plain text in
// and out, Open Text, Append Text, Save and Delete ALL, and every way of closing it,
// with the editor's text and the document after each. Headless, scripted services.

#include "EditingFixture.h"

#include "app/Toolbar1.h"
#include "app/Toolbar4.h"
#include "core/TextFiles.h"
#include "core/Tokenizer.h"
#include "editing/TextEditorWindow.h"
#include "resources/texts/AppTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace EditingFixture;

namespace {

const QString kSaveFirst = QStringLiteral("Save text first ?");

// A saved document: its file, gaps on the given candidate words, player options that
// differ from the defaults, and no unsaved changes.
MainWindow *savedDocument(const QString &text, const QList<int> &gaps)
{
    MainWindow *w = freshWindow(text);
    for (int k : gaps)
        w->UpdateWordStatus(k);
    Globals::ClozeData->Randomize = 1;
    Globals::ClozeData->DummyWordCount = 4;
    Globals::ClozeData->MissingWordDisplayOptions = 2;
    app()->ClozeFile = QStringLiteral("/documents/Story.clztext");
    w->FileNameEditField->setText(QStringLiteral("Story.clztext"));
    app()->ClozeModified = false;
    return w;
}

TextEditorWindow *openEditor()
{
    TextEditorWindow *e = TextEditorWindow::instance();
    e->ShowWindow();
    return e;
}

// Closes the editor as its Close button does; true when it closed.
bool closeEditor(TextEditorWindow *e)
{
    QTest::mouseClick(e->PushButton1, Qt::LeftButton);
    const bool closed = !e->isVisible();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

void dropEditor()
{
    if (TextEditorWindow::exists()) {
        TextEditorWindow *e = TextEditorWindow::instance();
        e->TextModified = false;
        e->TextEditField->setPlainText(QString());
        e->TextModified = false;
        delete e;
    }
}

// Types the text at the end, key by key; a character beyond ASCII arrives as the text
// of a key press, as a keyboard layout gives it.
void typeInto(TextEditorWindow *e, const QString &text)
{
    e->TextEditField->setFocus();
    e->TextEditField->moveCursor(QTextCursor::End);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(e->TextEditField, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, e->TextEditField, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A text of exactly `tokens` tokens that ends with a line end, as the editor hands
// it over: words and blanks, the last token the line end.
QString textOfTokens(int tokens)
{
    QString text = QStringLiteral("w ").repeated((tokens - 1) / 2);
    if ((tokens - 1) % 2)
        text += QLatin1Char('w');
    return text + QLatin1Char('\n');
}

// A file of the given size whose bytes were never written (it costs no disk).
QString sparseFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return QString();
    return path;
}

constexpr qint64 kLimit = 256 * 1024;

// A file that comes in: "program" (a copy of /bin/ls, "ls.txt"), "large" (100 MB,
// "big.txt") or the given bytes ("passage.txt").
QString incomingFile(const QTemporaryDir &dir, const QString &kind, const QByteArray &bytes)
{
    if (kind == QLatin1String("program")) {
        const QString file = dir.filePath(QStringLiteral("ls.txt"));
        QFile::remove(file);
        return QFile::copy(QStringLiteral("/bin/ls"), file) ? file : QString();
    }
    if (kind == QLatin1String("large"))
        return sparseFile(dir.filePath(QStringLiteral("big.txt")), 100 * kLimit);
    return writeFile(dir.filePath(QStringLiteral("passage.txt")), bytes);
}

// The text as Windows Notepad saves "Unicode": UTF-16 LE after its byte-order mark.
QByteArray notepadUnicode(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// What the editor says when `what` would take it past its limit.
QString overLimitMessage(const QString &what)
{
    return what
        + QStringLiteral(" was not added: with it, the text in the editor would be larger than 256 KB, the most the "
                         "editor holds.");
}

QString tooLongToSaveMessage(const QString &subject, int tokens, int words, int fit)
{
    return subject
        + QStringLiteral(" is too long to be saved as a Cloze file.\n\nA Cloze file holds at most 32767 words, spaces, "
                         "punctuation marks and line ends together; this passage has %1 (%2 words), so about %3 "
                         "words of it would fit.\n\nYou can still print and export it. To save it, shorten it with "
                         "Edit Cloze Text.")
              .arg(tokens)
              .arg(words)
              .arg(fit);
}

QStringList candidates()
{
    const ClozeDataClass &p = *Globals::ClozeData;
    return QStringList(p.TaggedWords.begin() + 1, p.TaggedWords.end());
}

} // namespace

class TestTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // opening and the count
    void opensOnThePassageWithoutGapMarkers();
    void showingAgainKeepsTheEditedText();
    void countWords_data();
    void countWords();
    void typingCountsAndMarksTheText();
    void toolbarIconSets();

    // plain text
    void pastedRichTextArrivesPlain_data();
    void pastedRichTextArrivesPlain();
    void noBreakSpaceStays();
    void pasteKeepsTheEditorWithinTheLimit();

    // files
    void openText();
    void openTextQuestion_data();
    void openTextQuestion();
    void openTextCancelledOrFailedKeepsTheTextChanged();
    void appendText();
    void saveText();
    void saveTextFailure();
    void deleteAll();
    void openAndAppendRefuseWhatIsNoText_data();
    void openAndAppendRefuseWhatIsNoText();
    void appendKeepsTheEditorWithinTheLimit();
    void savedTextOpensAgain_data();
    void savedTextOpensAgain();
    void overlongTextIsNotSaved();
    void openDialogStartsInAFolderWithoutAName();

    // Open Text of the File menu: the same reading as the editor's
    void openTextCommand_data();
    void openTextCommand();

    // closing
    void closePaths_data();
    void closePaths();
    void closeAfterAnotherDocumentOpened_data();
    void closeAfterAnotherDocumentOpened();
    void closeAsksBeforeReplacingAnUnsavedPassage_data();
    void closeAsksBeforeReplacingAnUnsavedPassage();
    void passageTooLongToSaveIsToldAtOnce_data();
    void passageTooLongToSaveIsToldAtOnce();
    void emptyTextBecomesOneLineEnd();
    void lastWordWithNothingAfterIsACandidate();
    void roundsThroughTheEditorAddNoEmptyLines();
    void escapeCloses();

private:
    QTemporaryDir m_dir;
};

void TestTextEditor::init()
{
    resetScript();
    Globals::lastdir = QStringLiteral("/last/folder");
}

void TestTextEditor::cleanup()
{
    dropEditor();
}

// ---- opening and the count --------------------------------------------------------------

void TestTextEditor::opensOnThePassageWithoutGapMarkers()
{
    savedDocument(QStringLiteral("The cat sat on the mat.\nIt purred."), {2, 5});
    TextEditorWindow *e = openEditor();
    QCOMPARE(e->windowTitle(), QStringLiteral("Cloze Text Editor"));
    QCOMPARE(e->EditorText(), QStringLiteral("The cat sat on the mat.\nIt purred."));
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("8"));
    QVERIFY(!e->TextModified);
    QVERIFY(!e->Toolbar41->ToolItem1->isEnabled());
    QVERIFY(e->TotalWordsEditField->isReadOnly());
    QCOMPARE(e->StaticText3->text(), QStringLiteral("Words:"));
    QCOMPARE(e->PushButton1->text(), QStringLiteral("Close"));
    // Opening changes nothing in the document.
    QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(2));
    QVERIFY(!app()->ClozeModified);
}

void TestTextEditor::showingAgainKeepsTheEditedText()
{
    MainWindow *w = freshWindow(QStringLiteral("Original words."));
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral(" More"));
    // The Edit button while the editor is open: the same window, its text kept.
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBEdit);
    QCOMPARE(TextEditorWindow::instance(), e);
    QCOMPARE(e->EditorText(), QStringLiteral("Original words. More"));
    QVERIFY(e->TextModified);
}

// Every run of word characters counts, the last one too: the count matches the
// candidate words the passage will have.
void TestTextEditor::countWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   \n " << 0;
    QTest::newRow("two words, nothing after") << "two words" << 2;
    QTest::newRow("two words, full stop") << "two words." << 2;
    QTest::newRow("leading blanks") << "  lead" << 1;
    QTest::newRow("apostrophe inside") << "don't stop" << 2;
    QTest::newRow("punctuation between") << "x,y;z" << 3;
    QTest::newRow("lines") << "one\ntwo\n\nthree\n" << 3;
    QTest::newRow("no-break space joins") << QString::fromUtf8("New\u00a0York is big") << 3;
    QTest::newRow("character outside the basic plane") << QString::fromUtf8("\U0001F600 smile") << 2;
}

void TestTextEditor::countWords()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(TextEditorWindow::CountWords(text), int64_t(count));
    // The same number of candidate words once the passage takes the text.
    ClozeDataClass passage;
    Tokenizer::ParseText(passage, text + QLatin1Char('\n'));
    QCOMPARE(passage.RemovedWordCount, int64_t(count));
}

void TestTextEditor::typingCountsAndMarksTheText()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("0"));
    typeInto(e, QStringLiteral("Once upon"));
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("2"));
    QVERIFY(e->TextModified);
    QVERIFY(e->Toolbar41->ToolItem1->isEnabled());
    QTest::keyClick(e->TextEditField, Qt::Key_Return);
    typeInto(e, QStringLiteral("a time."));
    QCOMPARE(e->EditorText(), QStringLiteral("Once upon\na time."));
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("4"));
    // Typing leaves the passage alone.
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
    QVERIFY(!app()->ClozeModified);
}

void TestTextEditor::toolbarIconSets()
{
    freshWindow();
    Globals::toolbarthemetype = 1;
    TextEditorWindow *e = openEditor();
    const QImage newer = e->Toolbar41->ToolItem5->icon().pixmap(32).toImage();
    dropEditor();
    Globals::toolbarthemetype = 0;
    e = openEditor();
    const QImage classic = e->Toolbar41->ToolItem5->icon().pixmap(32).toImage();
    QVERIFY(!newer.isNull() && !classic.isNull());
    QVERIFY(newer != classic);
    // An unknown set changes nothing.
    e->ToolbarTheme(7);
    QCOMPARE(e->Toolbar41->ToolItem5->icon().pixmap(32).toImage(), classic);
    QCOMPARE(e->Toolbar41->ToolItem2->text(), QStringLiteral("Delete ALL"));
}

// ---- plain text ---------------------------------------------------------------------------

void TestTextEditor::pastedRichTextArrivesPlain_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rich and plain") << "<p><b>Bold</b> <i>words</i></p>" << "Bold words" << "Bold words";
    QTest::newRow("rich only") << "<p><b>Bold</b>&nbsp;<i>words</i></p><p>next</p>" << ""
                               << QString::fromUtf8("Bold\u00a0words\nnext");
    QTest::newRow("plain with CRLF") << "" << "one\r\ntwo\rthree" << "one\ntwo\nthree";
    // Cells of a row are separated by a blank, rows and blocks by a line end.
    QTest::newRow("list, then a table")
        << "<ul><li>item one</li></ul><table><tr><td>c1</td><td>c2</td></tr><tr><td>d1</td><td>d2</td></tr></table>"
        << "" << "item one\nc1 c2\nd1 d2";
    QTest::newRow("table between paragraphs") << "<p>a</p><table><tr><td>x</td><td>y</td></tr></table><p>b</p>" << ""
                                              << "a\nx y\nb";
    QTest::newRow("two paragraphs in a cell") << "<table><tr><td><p>p1</p><p>p2</p></td><td>c</td></tr></table>" << ""
                                              << "p1\np2 c";
}

void TestTextEditor::pastedRichTextArrivesPlain()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QFETCH(QString, expected);
    freshWindow();
    TextEditorWindow *e = openEditor();
    auto *data = new QMimeData;
    if (!html.isEmpty())
        data->setHtml(html);
    if (!plain.isEmpty())
        data->setText(plain);
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(e->TextEditField->canPaste());
    e->TextEditField->setFocus();
    QTest::keyClick(e->TextEditField, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->EditorText(), expected);
    QVERIFY(e->TextModified);
    // Nothing of the formatting is kept: the document holds one plain format.
    QTextCursor cursor(e->TextEditField->document());
    cursor.movePosition(QTextCursor::End);
    QVERIFY(!cursor.charFormat().font().bold());
}

void TestTextEditor::noBreakSpaceStays()
{
    const QString nbsp = QString::fromUtf8("Sr.\u00a0Smith lives in New\u00a0York.");
    freshWindow(nbsp + QLatin1Char('\n'));
    TextEditorWindow *e = openEditor();
    QCOMPARE(e->EditorText(), nbsp + QLatin1Char('\n'));
    typeInto(e, QString::fromUtf8("A\u00a0B"));
    QCOMPARE(e->EditorText(), nbsp + QStringLiteral("\nA") + QChar(0x00A0) + QLatin1Char('B'));
    services()->answers.enqueue(UiServices::No);
    QVERIFY(closeEditor(e));
    QVERIFY(candidates().contains(QString::fromUtf8("New\u00a0York")));
    QVERIFY(candidates().contains(QString::fromUtf8("A\u00a0B")));
}

// Pasted text is held to the limit of text that comes in: the editor never holds more
// than a text file may.
void TestTextEditor::pasteKeepsTheEditorWithinTheLimit()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    e->TextEditField->setPlainText(QStringLiteral("word ").repeated(kLimit / 5 + 1).left(kLimit - 4));
    e->TextEditField->moveCursor(QTextCursor::End);
    auto paste = [e](const QString &text) {
        auto *data = new QMimeData;
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        e->TextEditField->paste();
    };
    paste(QStringLiteral("bcdef")); // one character too many
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("The pasted text was not added: with it, the text in the editor "
                                                        "would be larger than 256 KB, the most the editor holds.")});
    QCOMPARE(e->EditorText().size(), kLimit - 4);
    // What the paste replaces makes room.
    QTextCursor cursor = e->TextEditField->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    e->TextEditField->setTextCursor(cursor);
    paste(QStringLiteral("bcdef"));
    QCOMPARE(e->EditorText().size(), kLimit);
    QCOMPARE(services()->messages.size(), 1);
}

// ---- files --------------------------------------------------------------------------------

void TestTextEditor::openText()
{
    freshWindow(QStringLiteral("Old text."));
    const QString file = writeFile(m_dir.filePath(QStringLiteral("story.txt")),
                                   "\xEF\xBB\xBFLine one\r\nLine two\rend \xC3\xA9t\xC3\xA9\xFF");
    TextEditorWindow *e = openEditor();
    services()->openFiles.enqueue(file);
    emit e->Toolbar41->Pressed(e->Toolbar41, e->Toolbar41->ToolItem5);
    // Byte-order mark dropped, line ends brought to line feeds, bad bytes replaced.
    QCOMPARE(e->EditorText(), QString::fromUtf8("Line one\nLine two\nend \u00e9t\u00e9\uFFFD"));
    QVERIFY(!e->TextModified);
    QVERIFY(!e->Toolbar41->ToolItem1->isEnabled());
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("6"));
    QVERIFY(services()->messages.isEmpty()); // unchanged text: no question
    QCOMPARE(services()->openTitles, QStringList{AppTexts::kFileOpenMsg1()});
    QCOMPARE(services()->openStartFolders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)});
    QCOMPARE(Globals::lastdir, QStringLiteral("/last/folder"));
}

void TestTextEditor::openTextQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo"); // "" cancels the save dialog
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel") << int(UiServices::Cancel) << "" << false << false;
    QTest::newRow("No") << int(UiServices::No) << "" << true << false;
    QTest::newRow("Yes, saved") << int(UiServices::Yes) << "kept.txt" << true << true;
    QTest::newRow("Yes, save cancelled") << int(UiServices::Yes) << "" << false << false;
}

void TestTextEditor::openTextQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    freshWindow();
    const QString file = writeFile(m_dir.filePath(QStringLiteral("other.txt")), "From the file.");
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral("Typed by hand."));
    services()->answers.enqueue(UiServices::Answer(answer));
    services()->saveFiles.enqueue(saveTo.isEmpty() ? QString() : m_dir.filePath(saveTo));
    services()->openFiles.enqueue(file);
    e->OpenText();
    QCOMPARE(messageTexts().value(0), AppTexts::kTextMsg1());
    QCOMPARE(services()->messages.value(0).styleCode, MessageStyle::YesNoCancel + MessageStyle::Question);
    QCOMPARE(e->EditorText(), replaced ? QStringLiteral("From the file.") : QStringLiteral("Typed by hand."));
    QCOMPARE(e->TextModified, !replaced);
    QCOMPARE(services()->openTitles.size(), replaced ? 1 : 0);
    if (saved) {
        QFile f(m_dir.filePath(saveTo));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Typed by hand."));
    }
}

// A cancelled dialog or an unreadable file keeps the text marked as changed, so the
// close question still protects it.
void TestTextEditor::openTextCancelledOrFailedKeepsTheTextChanged()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral("Precious words"));
    services()->answers.enqueue(UiServices::No);
    services()->openFiles.enqueue(QString());
    e->OpenText();
    QVERIFY(e->TextModified);
    QVERIFY(e->Toolbar41->ToolItem1->isEnabled());

    services()->messages.clear();
    services()->answers.enqueue(UiServices::No);
    services()->openFiles.enqueue(m_dir.path()); // a folder cannot be opened as a text
    e->OpenText();
    QCOMPARE(messageTexts(), (QStringList{AppTexts::kTextMsg1(), AppTexts::kFileOpenMsg()}));
    QCOMPARE(e->EditorText(), QStringLiteral("Precious words"));
    QVERIFY(e->TextModified);

    // Closing still asks.
    services()->messages.clear();
    services()->answers.enqueue(UiServices::Cancel);
    QVERIFY(!closeEditor(e));
    QCOMPARE(messageTexts(), QStringList{kSaveFirst});
}

void TestTextEditor::appendText()
{
    freshWindow();
    const QString file = writeFile(m_dir.filePath(QStringLiteral("part.txt")), "MIDDLE\r\n");
    TextEditorWindow *e = openEditor();
    e->TextEditField->setPlainText(QStringLiteral("start end"));
    e->TextModified = false;
    // Without a selection: at the caret. No question is asked.
    QTextCursor cursor = e->TextEditField->textCursor();
    cursor.setPosition(6);
    e->TextEditField->setTextCursor(cursor);
    services()->openFiles.enqueue(file);
    emit e->Toolbar41->Pressed(e->Toolbar41, e->Toolbar41->ToolItem6);
    QCOMPARE(e->EditorText(), QStringLiteral("start MIDDLE\nend"));
    QVERIFY(e->TextModified);
    QVERIFY(services()->messages.isEmpty());
    // With a selection: in its place.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    e->TextEditField->setTextCursor(cursor);
    services()->openFiles.enqueue(file);
    e->AppendText();
    QCOMPARE(e->EditorText(), QStringLiteral("MIDDLE\n MIDDLE\nend"));
    // Cancelled: nothing happens.
    e->AppendText();
    QCOMPARE(e->EditorText(), QStringLiteral("MIDDLE\n MIDDLE\nend"));
}

void TestTextEditor::saveText()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    typeInto(e, QString::fromUtf8("Caf\u00e9 au\u00a0lait"));
    QTest::keyClick(e->TextEditField, Qt::Key_Return);
    typeInto(e, QStringLiteral("line two"));
    const QString file = m_dir.filePath(QStringLiteral("Clozetext.txt"));
    writeFile(file, "an older file that is replaced");
    services()->saveFiles.enqueue(file);
    emit e->Toolbar41->Pressed(e->Toolbar41, e->Toolbar41->ToolItem1);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Caf\xC3\xA9 au\xC2\xA0lait\nline two"));
    QVERIFY(!e->TextModified);
    QVERIFY(!e->Toolbar41->ToolItem1->isEnabled());
    QCOMPARE(services()->saveTitles, QStringList{AppTexts::kFileSaveTitle()});
    QCOMPARE(services()->saveSuggestedNames, QStringList{QStringLiteral("Clozetext.txt")});
    QCOMPARE(services()->saveStartFolders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)});
    QCOMPARE(Globals::lastdir, QStringLiteral("/last/folder"));
}

// A cancelled or failed save keeps the text marked as changed.
void TestTextEditor::saveTextFailure()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral("unsaved"));
    services()->saveFiles.enqueue(QString());
    QVERIFY(!e->SaveTextFile());
    QVERIFY(e->TextModified);
    QVERIFY(services()->messages.isEmpty());
    services()->saveFiles.enqueue(m_dir.filePath(QStringLiteral("no/such/folder/x.txt")));
    QVERIFY(!e->SaveTextFile());
    QCOMPARE(messageTexts(), QStringList{AppTexts::kFileSaveProb()});
    QVERIFY(e->TextModified);
    QVERIFY(e->Toolbar41->ToolItem1->isEnabled());
}

void TestTextEditor::deleteAll()
{
    freshWindow(QStringLiteral("Some text."));
    TextEditorWindow *e = openEditor();
    // An unchanged text goes without a question.
    emit e->Toolbar41->Pressed(e->Toolbar41, e->Toolbar41->ToolItem2);
    QVERIFY(services()->messages.isEmpty());
    QCOMPARE(e->EditorText(), QString());
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("0"));
    QVERIFY(!e->TextModified);
    // A changed one asks: Cancel keeps it, No deletes it.
    typeInto(e, QStringLiteral("typed"));
    services()->answers.enqueue(UiServices::Cancel);
    e->DeleteAll();
    QCOMPARE(e->EditorText(), QStringLiteral("typed"));
    QVERIFY(e->TextModified);
    services()->answers.enqueue(UiServices::No);
    e->DeleteAll();
    QCOMPARE(e->EditorText(), QString());
    QVERIFY(!e->TextModified);
    QVERIFY(!e->Toolbar41->ToolItem1->isEnabled());
    QCOMPARE(messageTexts(), (QStringList{AppTexts::kTextMsg1(), AppTexts::kTextMsg1()}));
}

// Open Text and Append Text read a file as every text that comes in is read: a file
// that is no text, or larger than a text file may be, is refused with a message and
// the editor's text stays; a file that is not UTF-8 keeps its accents.
void TestTextEditor::openAndAppendRefuseWhatIsNoText_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    const QString kept = QStringLiteral("Kept text.");
    for (const bool append : {false, true}) {
        const char *command = append ? "Append Text" : "Open Text";
        QTest::addRow("%s, a program", command) << append << "program" << kept << QStringList{TextFiles::NotTextMessage("ls.txt")};
        QTest::addRow("%s, 100 MB", command) << append << "large" << kept << QStringList{TextFiles::TooLargeMessage("big.txt")};
        QTest::addRow("%s, Latin-1", command) << append << "latin1"
                                              << (append ? kept : QString()) + QString::fromUtf8("Crème brûlée")
                                              << QStringList{};
        QTest::addRow("%s, Notepad's Unicode", command) << append << "utf16"
                                                        << (append ? kept : QString()) + QString::fromUtf8("Crème brûlée")
                                                        << QStringList{};
    }
}

void TestTextEditor::openAndAppendRefuseWhatIsNoText()
{
    QFETCH(bool, append);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    const QString file = incomingFile(m_dir, kind,
                                      kind == QLatin1String("utf16") ? notepadUnicode(QString::fromUtf8("Crème brûlée"))
                                                                     : QByteArray("Cr\xE8me br\xFBl\xE9" "e"));
    QVERIFY(!file.isEmpty());
    freshWindow();
    TextEditorWindow *e = openEditor();
    e->TextEditField->setPlainText(QStringLiteral("Kept text."));
    e->TextEditField->moveCursor(QTextCursor::End);
    e->TextModified = false;
    services()->openFiles.enqueue(file);
    if (append)
        e->AppendText();
    else
        e->OpenText();
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(e->EditorText(), text);
}

// Append Text keeps the editor's whole text within the limit of one text file, so
// appending to a large text cannot build a text that takes long to take back.
void TestTextEditor::appendKeepsTheEditorWithinTheLimit()
{
    const QString file = writeFile(m_dir.filePath(QStringLiteral("part.txt")), "0123456789 ");
    freshWindow();
    TextEditorWindow *e = openEditor();
    e->TextEditField->setPlainText(QStringLiteral("word ").repeated(kLimit / 5 + 1).left(kLimit - 10));
    e->TextEditField->moveCursor(QTextCursor::End);
    services()->openFiles.enqueue(file);
    e->AppendText();
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("The text of \u201Cpart.txt\u201D was not added: with it, the text "
                                                        "in the editor would be larger than 256 KB, the most the editor "
                                                        "holds.")});
    QCOMPARE(e->EditorText().size(), kLimit - 10);
    // In place of a selection: what it replaces makes room.
    QTextCursor cursor = e->TextEditField->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    e->TextEditField->setTextCursor(cursor);
    services()->openFiles.enqueue(file);
    e->AppendText();
    QCOMPARE(services()->messages.size(), 1);
    QCOMPARE(e->EditorText().size(), kLimit);
    QVERIFY(e->EditorText().endsWith(QStringLiteral("0123456789 ")));
}

// The editor's limit is the size of the file it saves, in UTF-8 bytes, not in
// characters: whatever the editor holds saves as a file that Open Text opens again.
// Each row fills the editor near the limit, adds to it one way, and saves.
void TestTextEditor::savedTextOpensAgain_data()
{
    QTest::addColumn<qint64>("filled"); // ASCII characters in the editor first
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("messages");
    const QString e = QStringLiteral("\u00E9"); // two bytes in UTF-8
    QTest::newRow("pasting an accented letter one byte past the limit")
        << kLimit - 1 << "paste" << e << QStringList{overLimitMessage(QStringLiteral("The pasted text"))};
    QTest::newRow("pasting an accented letter up to the limit") << kLimit - 2 << "paste" << e << QStringList{};
    QTest::newRow("typing an accented letter one byte past the limit")
        << kLimit - 1 << "type" << e << QStringList{overLimitMessage(QStringLiteral("The typed text"))};
    QTest::newRow("typing a letter past the limit")
        << kLimit << "type" << QStringLiteral("x") << QStringList{overLimitMessage(QStringLiteral("The typed text"))};
    QTest::newRow("typing a line end past the limit") << kLimit << "type" << QStringLiteral("\n")
                                                      << QStringList{overLimitMessage(QStringLiteral("The typed text"))};
    QTest::newRow("typing a letter up to the limit") << kLimit - 1 << "type" << QStringLiteral("x") << QStringList{};
    QTest::newRow("appending accented letters past the limit")
        << kLimit - 10 << "append" << e.repeated(6)
        << QStringList{overLimitMessage(QStringLiteral("The text of \u201Caccents.txt\u201D"))};
    // 250 KB of Windows-1252, a tenth of it accented letters: 275 KB once saved.
    QTest::newRow("opening 250 KB of Windows-1252 with accents")
        << qint64(10) << "open" << (QStringLiteral("abcdefghi") + e).repeated(25 * 1024)
        << QStringList{QStringLiteral("The text of \u201Caccents.txt\u201D was not opened: saved from the editor as "
                                      "UTF-8, it would be larger than 256 KB, the most the editor holds.")};
}

void TestTextEditor::savedTextOpensAgain()
{
    QFETCH(qint64, filled);
    QFETCH(QString, how);
    QFETCH(QString, added);
    QFETCH(QStringList, messages);
    freshWindow();
    TextEditorWindow *e = openEditor();
    const QString before = QStringLiteral("word ").repeated(filled / 5 + 1).left(filled);
    e->TextEditField->setPlainText(before);
    e->TextEditField->moveCursor(QTextCursor::End);
    e->TextModified = false;
    if (how == QLatin1String("paste")) {
        auto *data = new QMimeData;
        data->setText(added);
        QGuiApplication::clipboard()->setMimeData(data);
        e->TextEditField->paste();
    } else if (how == QLatin1String("type")) {
        if (added == QLatin1String("\n"))
            QTest::keyClick(e->TextEditField, Qt::Key_Return);
        else
            typeInto(e, added);
    } else {
        const QByteArray windows1252 = added.toLatin1();
        services()->openFiles.enqueue(writeFile(m_dir.filePath(QStringLiteral("accents.txt")), windows1252));
        if (how == QLatin1String("append"))
            e->AppendText();
        else
            e->OpenText();
    }
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(e->EditorText(), messages.isEmpty() ? before + added : before);

    const QString file = m_dir.filePath(QStringLiteral("saved.txt"));
    services()->saveFiles.enqueue(file);
    QVERIFY(e->SaveTextFile());
    QVERIFY(QFileInfo(file).size() <= kLimit);
    const TextFiles::TextResult reopened = TextFiles::ReadTextFile(file);
    QVERIFY2(reopened.ok(), qPrintable(reopened.message));
    QCOMPARE(reopened.text, e->EditorText());
}

// A text that would not open again is not saved: the teacher is told, no file is
// asked for, and the text stays marked as changed.
void TestTextEditor::overlongTextIsNotSaved()
{
    freshWindow();
    TextEditorWindow *e = openEditor();
    // Fewer characters than the limit, more bytes.
    const QString text = QStringLiteral("word ").repeated(kLimit / 5) + QStringLiteral("\u00E9\u00E9\u00E9");
    QVERIFY(text.size() < kLimit && text.toUtf8().size() > kLimit);
    e->TextEditField->setPlainText(text);
    services()->saveFiles.enqueue(m_dir.filePath(QStringLiteral("never.txt")));
    QVERIFY(!e->SaveTextFile());
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("The text was not saved: as UTF-8 it is larger than 256 KB, "
                                                        "the most a text file may hold. Please shorten it.")});
    QVERIFY(services()->saveTitles.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("never.txt"))));
    QVERIFY(e->TextModified);
}

// The editor's dialogs start on the desktop, which need not exist. The real open
// dialog then starts in the nearest folder that does, with no file name filled in.
void TestTextEditor::openDialogStartsInAFolderWithoutAName()
{
    const QString missing = m_dir.filePath(QStringLiteral("Desktop"));
    QVERIFY(!QFileInfo::exists(missing));
    QString folder, name;
    bool seen = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            seen = true;
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name = edit->text();
        }
        modal->close();
    });
    closer.start();
    QtUiServices real;
    QCOMPARE(real.openFile(nullptr, QStringLiteral("Open"), missing, QStringLiteral("Text (*.txt)")), QString());
    closer.stop();
    QVERIFY(seen);
    QCOMPARE(folder, m_dir.path());
    QCOMPARE(name, QString());
}

// ---- Open Text of the File menu -----------------------------------------------------------

void TestTextEditor::openTextCommand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("tokens");
    QTest::addColumn<bool>("textLoaded");
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin-1") << "bytes" << QByteArray("Cr\xE8me br\xFBl\xE9" "e\n") << QStringList{} << 4 << true
                             << QString::fromUtf8("Crème brûlée\n");
    QTest::newRow("Notepad's Unicode") << "bytes" << notepadUnicode(QString::fromUtf8("Crème brûlée, Straße, niño\r\n"))
                                       << QStringList{} << 10 << true << QString::fromUtf8("Crème brûlée, Straße, niño\n");
    QTest::newRow("a program") << "program" << QByteArray() << QStringList{TextFiles::NotTextMessage("ls.txt")} << 0 << false
                               << QString();
    QTest::newRow("100 MB") << "large" << QByteArray() << QStringList{TextFiles::TooLargeMessage("big.txt")} << 0 << false
                            << QString();
    QTest::newRow("as many tokens as a document holds")
        << "bytes" << textOfTokens(32767).toUtf8() << QStringList{} << 32767 << true << textOfTokens(32767);
    // Told at once, in words and marks; the passage stays for printing and export.
    QTest::newRow("one token more")
        << "bytes" << textOfTokens(32768).toUtf8()
        << QStringList{tooLongToSaveMessage(QStringLiteral("\u201Cpassage.txt\u201D"), 32768, 16384, 16300)} << 32768
        << true << textOfTokens(32768);
}

void TestTextEditor::openTextCommand()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QFETCH(int, tokens);
    QFETCH(bool, textLoaded);
    QFETCH(QString, text);
    const QString file = incomingFile(m_dir, kind, bytes);
    QVERIFY(!file.isEmpty());
    MainWindow *w = freshWindow(QStringLiteral("Before."));
    services()->openFiles.enqueue(file);
    app()->OpenTextFile();
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(tokens));
    QCOMPARE(app()->TextLoaded, textLoaded);
    QCOMPARE(passageText(), text);
    QCOMPARE(w->TotalWordsEditField->text(), QString::number(Globals::ClozeData->RemovedWordCount));
}

// ---- closing ------------------------------------------------------------------------------

// Each row starts from a saved document ("Story.clztext", options 1/4/2), with or
// without two gaps, then edits, closes with the scripted answers, and checks the
// questions asked, whether the editor stayed open, and the document afterwards.
void TestTextEditor::closePaths_data()
{
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<QString>("edit");       // "" none, "type", "type+save" (saved before closing)
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("saveTo");     // for a Yes: "" cancel, "bad" fails, else a file name
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("replaced");

    const QString gapQuestion = AppTexts::kMsgTextEdit() + QLatin1Char('\n') + AppTexts::kMsgTextEdit1();
    const int yes = UiServices::Yes, no = UiServices::No, cancel = UiServices::Cancel;
    QTest::newRow("unchanged, no gaps") << false << "" << QList<int>{} << "" << QStringList{} << false << false;
    QTest::newRow("unchanged, gaps") << true << "" << QList<int>{} << "" << QStringList{} << false << false;
    QTest::newRow("changed, no gaps, No") << false << "type" << QList<int>{no} << "" << QStringList{kSaveFirst}
                                          << false << true;
    QTest::newRow("changed, no gaps, Cancel") << false << "type" << QList<int>{cancel} << ""
                                              << QStringList{kSaveFirst} << true << false;
    QTest::newRow("changed, Yes, saved") << false << "type" << QList<int>{yes} << "saved.txt"
                                         << QStringList{kSaveFirst} << false << true;
    QTest::newRow("changed, Yes, save cancelled") << false << "type" << QList<int>{yes} << ""
                                                  << QStringList{kSaveFirst} << true << false;
    QTest::newRow("changed, Yes, save failed") << false << "type" << QList<int>{yes} << "bad"
                                               << QStringList{kSaveFirst, AppTexts::kFileSaveProb()} << true << false;
    QTest::newRow("changed, gaps, No, Yes") << true << "type" << QList<int>{no, yes} << ""
                                            << QStringList{kSaveFirst, gapQuestion} << false << true;
    QTest::newRow("changed, gaps, No, No") << true << "type" << QList<int>{no, no} << ""
                                           << QStringList{kSaveFirst, gapQuestion} << false << false;
    QTest::newRow("changed, gaps, No, Cancel") << true << "type" << QList<int>{no, cancel} << ""
                                               << QStringList{kSaveFirst, gapQuestion} << true << false;
    QTest::newRow("saved text, no gaps") << false << "type+save" << QList<int>{} << "saved.txt" << QStringList{}
                                         << false << true;
    QTest::newRow("saved text, gaps, Yes") << true << "type+save" << QList<int>{yes} << "saved.txt"
                                           << QStringList{gapQuestion} << false << true;
}

void TestTextEditor::closePaths()
{
    QFETCH(bool, gaps);
    QFETCH(QString, edit);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveTo);
    QFETCH(QStringList, questions);
    QFETCH(bool, staysOpen);
    QFETCH(bool, replaced);

    const QString original = QStringLiteral("A saved story of words.\n");
    MainWindow *w = savedDocument(original, gaps ? QList<int>{2, 4} : QList<int>{});
    Globals::ClipArt = QImage(4, 4, QImage::Format_RGB32);
    TextEditorWindow *e = openEditor();
    if (edit.startsWith(QLatin1String("type")))
        typeInto(e, QStringLiteral("New words"));
    const QString saveFile = saveTo.isEmpty() ? QString()
        : saveTo == QLatin1String("bad") ? m_dir.filePath(QStringLiteral("missing/dir/x.txt"))
                                         : m_dir.filePath(saveTo);
    if (edit == QLatin1String("type+save")) {
        services()->saveFiles.enqueue(saveFile);
        QVERIFY(e->SaveTextFile());
    } else {
        services()->saveFiles.enqueue(saveFile);
    }
    for (int a : answers)
        services()->answers.enqueue(UiServices::Answer(a));

    const bool closed = closeEditor(e);

    QCOMPARE(messageTexts(), questions);
    QCOMPARE(!closed, staysOpen);
    QCOMPARE(TextEditorWindow::exists(), staysOpen);
    if (staysOpen)
        QCOMPARE(TextEditorWindow::instance()->EditorText(), original + QStringLiteral("New words"));
    if (replaced) {
        // The text became a new, untitled, modified document with default options;
        // the picture stays.
        QCOMPARE(passageText(), original + QStringLiteral("New words\n"));
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(0));
        QCOMPARE(Globals::ClozeData->RemovedWordCount, int64_t(7));
        QCOMPARE(Globals::ClozeData->EditedWords, Globals::ClozeData->Words);
        QVERIFY(app()->ClozeFile.isEmpty());
        QVERIFY(app()->ClozeModified);
        QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
        QCOMPARE(Globals::ClozeData->Randomize, int64_t(3));
        QCOMPARE(Globals::ClozeData->DummyWordCount, 0.0);
        QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("7"));
    } else {
        QCOMPARE(passageText(), original);
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(gaps ? 2 : 0));
        QCOMPARE(app()->ClozeFile, QStringLiteral("/documents/Story.clztext"));
        QVERIFY(!app()->ClozeModified);
        QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Story.clztext"));
        QCOMPARE(Globals::ClozeData->Randomize, int64_t(1));
        QCOMPARE(Globals::ClozeData->DummyWordCount, 4.0);
        QCOMPARE(Globals::ClozeData->MissingWordDisplayOptions, int64_t(2));
    }
    QVERIFY(!Globals::ClipArt.isNull());
    Globals::ClipArt = QImage();
}

// Another document opened while the editor was open is replaced only after a
// question; an unchanged text leaves it alone without one.
void TestTextEditor::closeAfterAnotherDocumentOpened_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("unchanged") << false << int(UiServices::Yes) << 0 << false << false;
    QTest::newRow("changed, Yes") << true << int(UiServices::Yes) << 1 << false << true;
    QTest::newRow("changed, No") << true << int(UiServices::No) << 1 << false << false;
    QTest::newRow("changed, Cancel") << true << int(UiServices::Cancel) << 1 << true << false;
}

void TestTextEditor::closeAfterAnotherDocumentOpened()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, staysOpen);
    QFETCH(bool, replaced);
    freshWindow(QStringLiteral("First document.\n"));
    TextEditorWindow *e = openEditor();
    if (changed) {
        typeInto(e, QStringLiteral("More"));
        e->TextModified = false; // as if saved: only the replacement question is of interest here
    }
    // Another document, as the Open command brings it in.
    app()->NewCloze();
    app()->ParseText(QStringLiteral("Second document.\n"));
    app()->ClozeFile = QStringLiteral("/documents/Second.clztext");
    services()->messages.clear();
    services()->answers.enqueue(UiServices::Answer(answer));

    QCOMPARE(closeEditor(e), !staysOpen);
    QCOMPARE(services()->messages.size(), questions);
    if (questions)
        QVERIFY(services()->messages.first().text.startsWith(QLatin1String("Another Cloze passage was opened")));
    QCOMPARE(passageText(), replaced ? QStringLiteral("First document.\nMore\n") : QStringLiteral("Second document.\n"));
    QCOMPARE(app()->ClozeFile.isEmpty(), replaced);
}

// The editor's text no longer comes from the passage once Open Text or Delete ALL has
// replaced it. Closing then replaces an unsaved passage only after a question.
void TestTextEditor::closeAsksBeforeReplacingAnUnsavedPassage_data()
{
    QTest::addColumn<bool>("deleteAll");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("replaced");
    const int yes = UiServices::Yes, no = UiServices::No, cancel = UiServices::Cancel;
    QTest::newRow("Open Text, Yes") << false << true << yes << true << false << true;
    QTest::newRow("Open Text, No") << false << true << no << true << false << false;
    QTest::newRow("Open Text, Cancel") << false << true << cancel << true << true << false;
    QTest::newRow("Delete ALL, Yes") << true << true << yes << true << false << true;
    QTest::newRow("Delete ALL, No") << true << true << no << true << false << false;
    QTest::newRow("Open Text, passage saved") << false << false << yes << false << false << true;
}

void TestTextEditor::closeAsksBeforeReplacingAnUnsavedPassage()
{
    QFETCH(bool, deleteAll);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, staysOpen);
    QFETCH(bool, replaced);
    // A passage typed into an untitled document and not saved.
    freshWindow();
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral("My own passage."));
    services()->answers.enqueue(UiServices::No);
    QVERIFY(closeEditor(e));
    QCOMPARE(passageText(), QStringLiteral("My own passage.\n"));
    QVERIFY(app()->ClozeModified);
    app()->ClozeModified = unsaved;

    const QString file = writeFile(m_dir.filePath(QStringLiteral("other.txt")), "From a file.");
    e = openEditor();
    if (deleteAll) {
        e->DeleteAll();
    } else {
        services()->openFiles.enqueue(file);
        e->OpenText();
    }
    QVERIFY(!e->TextModified);
    services()->messages.clear();
    services()->answers.enqueue(UiServices::Answer(answer));
    const bool closed = closeEditor(e);

    const QString question = QStringLiteral("The Cloze passage has changes that are not saved.\n"
                                            "Replace it with the text of the editor?");
    QCOMPARE(messageTexts(), asked ? QStringList{question} : QStringList{});
    if (asked)
        QCOMPARE(services()->messages.first().styleCode, MessageStyle::YesNoCancel + MessageStyle::Caution);
    QCOMPARE(!closed, staysOpen);
    const QString fromEditor = deleteAll ? QStringLiteral("\n") : QStringLiteral("From a file.\n");
    QCOMPARE(passageText(), replaced ? fromEditor : QStringLiteral("My own passage.\n"));
    QVERIFY(app()->ClozeModified || !unsaved);
}

// A passage with more tokens than a document holds is reported as it comes in, not
// first at Save; it stays whole, for printing and export.
void TestTextEditor::passageTooLongToSaveIsToldAtOnce_data()
{
    QTest::addColumn<int>("tokens");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("as many as a document holds") << 32767 << QStringList{};
    QTest::newRow("one more") << 32768
                              << QStringList{tooLongToSaveMessage(QStringLiteral("This passage"), 32768, 16384, 16300)};
    QTest::newRow("many more") << 96517
                               << QStringList{tooLongToSaveMessage(QStringLiteral("This passage"), 96517, 48258, 16300)};
}

void TestTextEditor::passageTooLongToSaveIsToldAtOnce()
{
    QFETCH(int, tokens);
    QFETCH(QStringList, messages);
    MainWindow *w = freshWindow();
    TextEditorWindow *e = openEditor();
    e->TextEditField->setPlainText(textOfTokens(tokens));
    e->TextModified = false;
    QVERIFY(closeEditor(e));
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(tokens));
    QCOMPARE(w->TotalWordsEditField->text(), QString::number(tokens / 2));
}

void TestTextEditor::emptyTextBecomesOneLineEnd()
{
    MainWindow *w = savedDocument(QStringLiteral("Soon gone.\n"), {});
    TextEditorWindow *e = openEditor();
    e->DeleteAll();
    QVERIFY(closeEditor(e));
    QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(1));
    QCOMPARE(Globals::ClozeData->Words.value(1), QStringLiteral("\n"));
    QCOMPARE(Globals::ClozeData->RemovedWordCount, int64_t(0));
    QCOMPARE(w->FileNameEditField->text(), QStringLiteral("Untitled"));
    QVERIFY(app()->ClozeModified);
}

void TestTextEditor::lastWordWithNothingAfterIsACandidate()
{
    MainWindow *w = freshWindow();
    TextEditorWindow *e = openEditor();
    typeInto(e, QStringLiteral("one two"));
    QCOMPARE(e->TotalWordsEditField->text(), QStringLiteral("2"));
    services()->answers.enqueue(UiServices::No);
    QVERIFY(closeEditor(e));
    QCOMPARE(candidates(), (QStringList{"one", "two"}));
    QCOMPARE(Globals::ClozeData->Words.last(), QStringLiteral("\n"));
    QCOMPARE(w->TotalWordsEditField->text(), QStringLiteral("2"));
}

// A passage that ends with a line end gets no second one each time it goes through
// the editor.
void TestTextEditor::roundsThroughTheEditorAddNoEmptyLines()
{
    freshWindow(QStringLiteral("One two.\n"));
    for (const QString &word : {QStringLiteral("Zero "), QStringLiteral("Minus ")}) {
        TextEditorWindow *e = openEditor();
        e->TextEditField->moveCursor(QTextCursor::Start);
        QTest::keyClicks(e->TextEditField, word);
        services()->answers.enqueue(UiServices::No);
        QVERIFY(closeEditor(e));
    }
    QCOMPARE(passageText(), QStringLiteral("Minus Zero One two.\n"));
}

void TestTextEditor::escapeCloses()
{
    freshWindow(QStringLiteral("Kept.\n"));
    TextEditorWindow *e = openEditor();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    e->activateWindow();
    QTest::keyClick(e->TextEditField, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TextEditorWindow::exists());
    QCOMPARE(passageText(), QStringLiteral("Kept.\n"));
}

OBLENTA_EDITING_TEST_MAIN(TestTextEditor)

#include "test_text_editor.moc"
