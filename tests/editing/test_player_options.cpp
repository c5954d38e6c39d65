// The player-options dialog: opening from the stored options (also out-of-range
// ones), Apply and Cancel, the extra-word count, the picture well's drops and Clear.
// Headless, scripted services; the dialog is driven through an instance.

#include "EditingFixture.h"

#include "app/FileTypes.h"
#include "app/GraphicWnd.h"
#include "app/Toolbar1.h"
#include "editing/PictureCanvas.h"
#include "editing/PlayerOptionsWindow.h"
#include "resources/texts/AppTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditingFixture;

namespace {

// Returns the index of the single checked button, 0 to 3 for the order group or 0 to 2 for the
// hint group, -1 when none is checked, and -2 when more than one is. For example, a stored order
// of 4 opens with button 3 checked, so the result is 3.
int checkedIndex(const PlayerOptionsWindow &dialog, bool orders)
{
    int found = -1;
    // The bounds match the dialog's buttons: controls() shows that RandomRadioButton(4) is null.
    // Going one step further would dereference a null pointer.
    for (int i = 0; i < (orders ? 4 : 3); ++i) {
        QRadioButton *b = orders ? dialog.RandomRadioButton(i) : dialog.WordOptionsRadioButton(i);
        if (b->isChecked()) {
            // A second checked button returns at once. A broken group then fails the comparison
            // instead of quietly reporting the last checked button.
            if (found >= 0)
                return -2; // two at once
            found = i;
        }
    }
    return found;
}

// Makes a one-colour image, 30 by 20 by default, which is the size the "picture data" drop row
// expects. Because every pixel has the same colour, pixel(0, 0) stands for the whole picture.
QImage filled(const QColor &colour, QSize size = QSize(30, 20))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Paints the dialog's picture well into an offscreen image the size of the canvas and returns the
// colour at its centre. This lets a test compare what the well shows with Temppic without showing
// the dialog.
QColor wellCentre(PlayerOptionsWindow &dialog)
{
    QImage canvas(dialog.Canvas1->size(), QImage::Format_ARGB32);
    // The fill gives a defined colour to any area the well leaves unpainted, because a new ARGB32
    // image starts uninitialised.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    dialog.Canvas1->paintWell(painter, canvas.width(), canvas.height());
    painter.end();
    return canvas.pixelColor(canvas.width() / 2, canvas.height() / 2);
}

} // namespace

class TestPlayerOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void controls();
    void opensFromStoredValues_data();
    void opensFromStoredValues();
    void applyWritesBack();
    void applyWithoutChangesStillMarksModified();
    void returnAppliesEscapeCancels();
    void cancelLeavesDocument();
    void reopeningShowsLastApplied();
    void dummyWordCount_data();
    void dummyWordCount();

    void drops_data();
    void drops();
    void failedDropNeverDeletesThePicture();
    void dropAcceptsPicturesOnly();
    void clearThenApplyRemovesThePicture();
    void applyPictureLeavesPrintPictures();
    void applyPictureFollowsThePictureWindow_data();
    void applyPictureFollowsThePictureWindow();

private:
    // One temporary directory serves every test function, because it lives as long as the test
    // object. Files that tests write into it, such as drop.png and broken.jpg, can therefore still
    // be there for later tests.
    QTemporaryDir m_dir;
};

void TestPlayerOptions::init()
{
    // QtTest calls init before every test function, so each test starts from the fixture's reset
    // script.
    resetScript();
}

void TestPlayerOptions::controls()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    PlayerOptionsWindow dialog(w);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Options"));
    QCOMPARE(dialog.size(), QSize(962, 340));
    QCOMPARE(dialog.GroupBox1->title(), QStringLiteral("Word List Order:"));
    QCOMPARE(dialog.GroupBox2->title(), QStringLiteral("Word Hint Options:"));
    // The top row of the order is Alphabetical, which stores 3.
    QCOMPARE(dialog.RandomRadioButton(3)->text(), QStringLiteral("Alphabetical"));
    // On screen, Alphabetical (stored as 3) comes first and 0, 1 and 2 follow. The screen order of
    // the buttons is therefore not their index order.
    QVERIFY(dialog.RandomRadioButton(3)->y() < dialog.RandomRadioButton(0)->y());
    QVERIFY(dialog.RandomRadioButton(0)->y() < dialog.RandomRadioButton(1)->y());
    QVERIFY(dialog.RandomRadioButton(1)->y() < dialog.RandomRadioButton(2)->y());
    QCOMPARE(dialog.WordOptionsRadioButton(2)->text(), QStringLiteral("Show # letters"));
    // Each sample stands beside its hint.
    QCOMPARE(dialog.MissingWordLabel(3)->y(), dialog.WordOptionsRadioButton(0)->y());
    // The sample labels are not numbered like the hints: label 3 sits beside hint 0 and label 1
    // beside hint 2. Label 0 does not exist.
    QCOMPARE(dialog.MissingWordLabel(1)->text(), QStringLiteral("{1} _ _ _ _"));
    QCOMPARE(dialog.MissingWordLabel(1)->y(), dialog.WordOptionsRadioButton(2)->y());
    QVERIFY(!dialog.MissingWordLabel(0));
    QVERIFY(!dialog.RandomRadioButton(4));
    QCOMPARE(dialog.DonePushButton->text(), QStringLiteral("Apply"));
    QVERIFY(dialog.DonePushButton->isDefault());
    QCOMPARE(dialog.PicClearBtn->text(), QStringLiteral("Clear"));
    // With plain text, the label shows any markup characters in a file name literally instead of
    // interpreting them.
    QCOMPARE(dialog.Label1->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.Canvas1->size(), QSize(226, 164));
}

void TestPlayerOptions::opensFromStoredValues_data()
{
    // Each row gives the three stored values, the order and hint buttons expected to be checked,
    // and the text of the count field. Out-of-range values fall back: an order of 4 or -1 shows 3,
    // and a hint of 3 or -7 shows 0.
    QTest::addColumn<qint64>("randomize");
    QTest::addColumn<qint64>("hint");
    QTest::addColumn<double>("dummy");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("hintShown");
    QTest::addColumn<QString>("text");
    QTest::newRow("reset document") << qint64(3) << qint64(0) << 0.0 << 3 << 0 << "0";
    QTest::newRow("new passage object") << qint64(0) << qint64(1) << 7.0 << 0 << 1 << "7";
    QTest::newRow("fraction") << qint64(2) << qint64(2) << 2.5 << 2 << 2 << "2.5";
    QTest::newRow("order too large") << qint64(4) << qint64(2) << 1.0 << 3 << 2 << "1";
    QTest::newRow("both negative") << qint64(-1) << qint64(-7) << 0.0 << 3 << 0 << "0";
    QTest::newRow("hint too large") << qint64(1) << qint64(3) << 0.0 << 1 << 0 << "0";
    QTest::newRow("huge values") << qint64(1) << qint64(1) << 32767.0 << 1 << 1 << "32767";
}

void TestPlayerOptions::opensFromStoredValues()
{
    QFETCH(qint64, randomize);
    QFETCH(qint64, hint);
    QFETCH(double, dummy);
    QFETCH(int, order);
    QFETCH(int, hintShown);
    QFETCH(QString, text);
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    // The values are written before the dialog is built, because the dialog reads them when it is
    // constructed.
    Globals::ClozeData->Randomize = randomize;
    Globals::ClozeData->MissingWordDisplayOptions = hint;
    Globals::ClozeData->DummyWordCount = dummy;
    PlayerOptionsWindow dialog(w);
    QCOMPARE(checkedIndex(dialog, true), order);
    QCOMPARE(checkedIndex(dialog, false), hintShown);
    QCOMPARE(dialog.DummyWordEditField->text(), text);
    // Opening changes nothing.
    QCOMPARE(Globals::ClozeData->Randomize, randomize);
    // Opening the dialog must not mark the document as changed. Only Apply or Return does that.
    QVERIFY(!app()->ClozeModified);
}

void TestPlayerOptions::applyWritesBack()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    PlayerOptionsWindow dialog(w);
    QTest::mouseClick(dialog.RandomRadioButton(0), Qt::LeftButton);
    QTest::mouseClick(dialog.WordOptionsRadioButton(2), Qt::LeftButton);
    // Selecting everything first makes the typed "2,5" replace the "0" instead of adding to it, so
    // the field ends up with the comma form and Apply stores 2.5.
    dialog.DummyWordEditField->selectAll();
    QTest::keyClicks(dialog.DummyWordEditField, QStringLiteral("2,5"));
    QTest::mouseClick(dialog.DonePushButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Globals::ClozeData->Randomize, int64_t(0));
    QCOMPARE(Globals::ClozeData->MissingWordDisplayOptions, int64_t(2));
    QCOMPARE(Globals::ClozeData->DummyWordCount, 2.5);
    QVERIFY(app()->ClozeModified);
    // The save button becomes enabled along with the modified flag, so the user can save what
    // Apply changed.
    QVERIFY(w->Toolbar12->TBSave->isEnabled());
}

void TestPlayerOptions::applyWithoutChangesStillMarksModified()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    Globals::ClozeData->Randomize = 9; // out of range: Apply stores the choice shown
    PlayerOptionsWindow dialog(w);
    dialog.DonePushButton_Action();
    // Stored 9 opened as button 3, and Apply wrote the shown 3 back, even though nothing was
    // clicked.
    QCOMPARE(Globals::ClozeData->Randomize, int64_t(3));
    QCOMPARE(Globals::ClozeData->MissingWordDisplayOptions, int64_t(0));
    QCOMPARE(Globals::ClozeData->DummyWordCount, 0.0);
    QVERIFY(app()->ClozeModified);
}

void TestPlayerOptions::returnAppliesEscapeCancels()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    {
        PlayerOptionsWindow dialog(w);
        // The dialog must be shown for the key clicks to reach the focused field and for Return to
        // trigger the default Apply button.
        dialog.show();
        dialog.DummyWordEditField->setFocus();
        dialog.DummyWordEditField->setText(QStringLiteral("5"));
        QTest::keyClick(dialog.DummyWordEditField, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Globals::ClozeData->DummyWordCount, 5.0);
    }
    // The flag is reset here so the Escape block can prove that Cancel leaves it false.
    app()->ClozeModified = false;
    {
        PlayerOptionsWindow dialog(w);
        dialog.show();
        dialog.DummyWordEditField->setText(QStringLiteral("9"));
        QTest::keyClick(dialog.DummyWordEditField, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(Globals::ClozeData->DummyWordCount, 5.0);
    QVERIFY(!app()->ClozeModified);
}

void TestPlayerOptions::cancelLeavesDocument()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    const QImage picture = filled(Qt::red);
    Globals::ClipArt = picture;
    Printing::LeftImage = picture;
    w->SetGraphicButton(true);
    PlayerOptionsWindow dialog(w);
    dialog.RandomRadioButton(2)->setChecked(true);
    dialog.DummyWordEditField->setText(QStringLiteral("12"));
    QMimeData data;
    data.setImageData(filled(Qt::blue));
    // The drop and Clear change only the dialog's own picture. Cancel must leave the document's
    // picture and both print pictures as they were.
    QVERIFY(dialog.Canvas1_DropObject(&data));
    dialog.PicClearBtn_Action();
    QTest::mouseClick(dialog.CancelPushButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Globals::ClozeData->Randomize, int64_t(3));
    QCOMPARE(Globals::ClozeData->DummyWordCount, 0.0);
    // Comparing cache keys proves the very same image data is kept, not just an image with equal
    // pixels.
    QCOMPARE(Globals::ClipArt.cacheKey(), picture.cacheKey());
    QCOMPARE(Printing::LeftImage.cacheKey(), picture.cacheKey());
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
    QVERIFY(!app()->ClozeModified);
}

void TestPlayerOptions::reopeningShowsLastApplied()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    {
        PlayerOptionsWindow dialog(w);
        dialog.WordOptionsRadioButton(1)->setChecked(true);
        dialog.DonePushButton_Action();
    }
    {
        PlayerOptionsWindow dialog(w);
        // Checking a button without applying it must not outlast the dialog. The third dialog
        // still shows the 1 from the first.
        dialog.WordOptionsRadioButton(2)->setChecked(true); // not applied
        dialog.CancelPushButton_Action();
    }
    PlayerOptionsWindow dialog(w);
    QCOMPARE(checkedIndex(dialog, false), 1);
}

// What a typed extra-word count becomes: the number at the start of the text, either
// decimal separator, held to 0..32767 (what a document stores); no number gives 0.
void TestPlayerOptions::dummyWordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("count");
    QTest::newRow("whole") << "3" << 3.0;
    QTest::newRow("full stop") << "2.5" << 2.5;
    QTest::newRow("comma") << "2,5" << 2.5;
    QTest::newRow("leading separator") << ",5" << 0.5;
    QTest::newRow("trailing separator") << "4." << 4.0;
    QTest::newRow("blanks and words after") << "  7 words" << 7.0;
    // A negative number is clamped to 0, not turned into its absolute value. By the same clamp,
    // 40000 and 1e9 both become 32767.
    QTest::newRow("negative") << "-3" << 0.0;
    QTest::newRow("too large") << "40000" << 32767.0;
    QTest::newRow("exponent") << "1e9" << 32767.0;
    // 1e999 overflows a double. It is then treated like inf and nan and becomes 0, not the 32767
    // maximum.
    QTest::newRow("beyond a double") << "1e999" << 0.0;
    QTest::newRow("infinity") << "inf" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "many" << 0.0;
}

void TestPlayerOptions::dummyWordCount()
{
    QFETCH(QString, text);
    QFETCH(double, count);
    // The same text is checked both through the static parser and through Apply, so the field and
    // the parser cannot disagree.
    QCOMPARE(PlayerOptionsWindow::ParseDummyWordCount(text), count);
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    PlayerOptionsWindow dialog(w);
    dialog.DummyWordEditField->setText(text);
    dialog.DonePushButton_Action();
    QCOMPARE(Globals::ClozeData->DummyWordCount, count);
}

// ---- picture well -------------------------------------------------------------------------

void TestPlayerOptions::drops_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QSize>("size");
    // "size" is the size of Temppic after the drop, where 8 by 8 means the yellow ClipArt was
    // kept. "messages" is the number of reports: a file that cannot be read is reported once, and
    // plain text is refused silently.
    QTest::addColumn<int>("messages");
    QTest::newRow("picture data") << "data" << true << QSize(30, 20) << 0;
    QTest::newRow("PNG file") << "png" << true << QSize(40, 30) << 0;
    QTest::newRow("unreadable file") << "bad" << false << QSize(8, 8) << 1;
    QTest::newRow("missing file") << "missing" << false << QSize(8, 8) << 1;
    QTest::newRow("neither") << "text" << false << QSize(8, 8) << 0;
}

void TestPlayerOptions::drops()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    QFETCH(QSize, size);
    QFETCH(int, messages);
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    Globals::ClipArt = filled(Qt::yellow, QSize(8, 8));
    PlayerOptionsWindow dialog(w);
    // Before any drop, the dialog's working picture shares the document picture's data.
    QCOMPARE(dialog.Temppic.cacheKey(), Globals::ClipArt.cacheKey());
    QMimeData data;
    if (kind == QLatin1String("data"))
        data.setImageData(filled(Qt::blue));
    else if (kind == QLatin1String("png"))
        data.setUrls({QUrl::fromLocalFile(writePng(m_dir.filePath(QStringLiteral("drop.png")), Qt::green))});
    else if (kind == QLatin1String("bad"))
        data.setUrls({QUrl::fromLocalFile(writeFile(m_dir.filePath(QStringLiteral("broken.jpg")), "no picture"))});
    else if (kind == QLatin1String("missing"))
        data.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.png")))});
    else
        data.setText(QStringLiteral("just words"));
    QCOMPARE(dialog.Canvas1_DropObject(&data), taken);
    QCOMPARE(dialog.Temppic.size(), size);
    QCOMPARE(services()->messages.size(), messages);
    // A failed file drop reports the file by name, in typographic quotes.
    if (messages)
        QVERIFY(services()->messages.first().text.startsWith(QStringLiteral("The file \u201C")));
    // The well shows what Apply would apply; the document keeps its picture meanwhile.
    QCOMPARE(Globals::ClipArt.size(), QSize(8, 8));
    // On a failed drop, Temppic is still the yellow picture, so the well must show yellow rather
    // than nothing.
    QCOMPARE(wellCentre(dialog), QColor(dialog.Temppic.pixel(0, 0)));
}

// Apply after a failed drop keeps the document picture.
void TestPlayerOptions::failedDropNeverDeletesThePicture()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    const QImage picture = filled(Qt::red);
    Globals::ClipArt = picture;
    w->SetGraphicButton(true);
    PlayerOptionsWindow dialog(w);
    QMimeData data;
    // The file has a .png name but bytes that are not a picture. The drop fails, and Apply must
    // then keep the red picture instead of clearing it.
    data.setUrls({QUrl::fromLocalFile(writeFile(m_dir.filePath(QStringLiteral("fake.png")), "PNG? no."))});
    QVERIFY(!dialog.Canvas1_DropObject(&data));
    dialog.DonePushButton_Action();
    QCOMPARE(Globals::ClipArt.cacheKey(), picture.cacheKey());
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
}

// The well takes picture data and JPEG or PNG files, and turns other files away.
void TestPlayerOptions::dropAcceptsPicturesOnly()
{
    // The well's drops are the PNG type joined with the JPEG type, as declared.
    FileTypes::Initialize();
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    PlayerOptionsWindow dialog(w);
    dialog.show();
    // Sends a drag-enter event straight to the canvas and reports whether it was accepted. The
    // paths below are never created, so acceptance at this stage depends on the name alone. The
    // extension is matched without regard to case, as ".PNG" shows.
    auto accepts = [&dialog](QMimeData *data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.Canvas1, &enter);
        return enter.isAccepted();
    };
    QMimeData png, jpeg, text, picture;
    png.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.PNG"))});
    jpeg.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpeg"))});
    text.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
    picture.setImageData(filled(Qt::blue));
    QMimeData jfif;
    jfif.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jfif"))});
    QVERIFY(accepts(&png));
    QVERIFY(accepts(&jpeg));
    QVERIFY(accepts(&jfif));
    QVERIFY(!accepts(&text));
    QVERIFY(accepts(&picture));

    // A real drop is taken in once the drag has ended.
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(writePng(m_dir.filePath(QStringLiteral("dropped.png")), Qt::green))});
    QVERIFY(accepts(&file));
    // This file does exist, so the drop can actually load it.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.Canvas1, &drop);
    QVERIFY(drop.isAccepted());
    // QTRY_COMPARE keeps processing events until the size matches, because the picture is taken in
    // after the event returns.
    QTRY_COMPARE(dialog.Temppic.size(), QSize(40, 30));
}

void TestPlayerOptions::clearThenApplyRemovesThePicture()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    const QImage picture = filled(Qt::red);
    Globals::ClipArt = picture;
    Printing::LeftImage = picture;
    Printing::RightImage = picture;
    w->SetGraphicButton(true);
    PlayerOptionsWindow dialog(w);
    // Clear empties only Temppic. Apply then nulls ClipArt and both print pictures, disables the
    // picture button and sets its caption to "Show Image".
    QTest::mouseClick(dialog.PicClearBtn, Qt::LeftButton);
    QVERIFY(dialog.Temppic.isNull());
    QVERIFY(!Globals::ClipArt.isNull()); // nothing outside the dialog yet
    dialog.DonePushButton_Action();
    QVERIFY(Globals::ClipArt.isNull());
    QVERIFY(Printing::LeftImage.isNull());
    QVERIFY(Printing::RightImage.isNull());
    QCOMPARE(w->Toolbar12->TBGraphic->text(), QStringLiteral("Show Image"));
    QVERIFY(!w->Toolbar12->TBGraphic->isEnabled());
    QVERIFY(app()->ClozeModified);
}

void TestPlayerOptions::applyPictureLeavesPrintPictures()
{
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    const QImage left = filled(Qt::cyan);
    Printing::LeftImage = left;
    PlayerOptionsWindow dialog(w);
    QMimeData data;
    data.setImageData(filled(Qt::blue, QSize(12, 34)));
    QVERIFY(dialog.Canvas1_DropObject(&data));
    dialog.DonePushButton_Action();
    QCOMPARE(Globals::ClipArt.size(), QSize(12, 34));
    // Applying a new picture replaces only ClipArt. The left print picture keeps its own data, and
    // the right one stays null.
    QCOMPARE(Printing::LeftImage.cacheKey(), left.cacheKey());
    QVERIFY(Printing::RightImage.isNull());
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
    QCOMPARE(w->Toolbar12->TBGraphic->text(), QStringLiteral("Show Image"));
    // The main window's well shows the new picture.
    QImage canvas(w->Canvas1->size(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    w->Canvas1->paintWell(painter, canvas.width(), canvas.height());
    painter.end();
    // A blue centre shows that the main window's well now paints the 12 by 34 picture applied from
    // the dialog.
    QCOMPARE(canvas.pixelColor(canvas.width() / 2, canvas.height() / 2), QColor(Qt::blue));
}

// A new picture applied while the picture window is open stays in view there, and the
// picture button says it can hide it; with the window closed it offers to show it.
void TestPlayerOptions::applyPictureFollowsThePictureWindow_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("picture window open") << true << "Hide Image";
    QTest::newRow("picture window closed") << false << "Show Image";
}

void TestPlayerOptions::applyPictureFollowsThePictureWindow()
{
    QFETCH(bool, windowShown);
    QFETCH(QString, caption);
    MainWindow *w = freshWindow(QStringLiteral("Words here."));
    Globals::ClipArt = filled(Qt::red);
    w->SetGraphicButton(true);
    if (windowShown) {
        // Emitting Pressed for the picture button opens the picture window just as a click does.
        // IsShown confirms it before the dialog is built.
        emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBGraphic);
        QVERIFY(GraphicWnd::IsShown());
    }
    PlayerOptionsWindow dialog(w);
    QMimeData data;
    data.setImageData(filled(Qt::blue, QSize(12, 34)));
    QVERIFY(dialog.Canvas1_DropObject(&data));
    dialog.DonePushButton_Action();
    // Apply leaves the picture window open or closed as it was. Only the button caption follows:
    // "Hide Image" while the window is shown.
    QCOMPARE(GraphicWnd::IsShown(), windowShown);
    QCOMPARE(w->Toolbar12->TBGraphic->text(), caption);
    QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
    QCOMPARE(Globals::ClipArt.size(), QSize(12, 34));
    // Closing the window and delivering the deferred deletes stops the next data row from starting
    // with the picture window still shown.
    GraphicWnd::CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OBLENTA_EDITING_TEST_MAIN(TestPlayerOptions)

#include "test_player_options.moc"
