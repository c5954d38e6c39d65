// The document picture is saved in the document: every kind of change to it marks
// the document modified, and quitting then asks the save question. Attempts that
// change nothing leave the document as it was. Every route by which a picture file
// reaches the document takes a phone's large photo, and refuses a file it cannot use
// with a message that says why; the picture browser takes a picture from any folder,
// which then prints. Headless, scripted services.

#include "EditingFixture.h"
#include "JpegFixtures.h"
#include "WorkMeasures.h"

#include "app/DocumentPicture.h"
#include "app/GlobalsUi.h"
#include "app/GraphicWnd.h"
#include "app/Toolbar1.h"
#include "app/ToolbarLE2.h"
#include "editing/MainWindowLinks.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/DeferredDrop.h"
#include "layout/LayoutEditorWindow.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditingFixture;

namespace {

// Every way a picture file reaches the document.
const char *const kRoutes[] = {"main window drop",      "main window browser",     "main window browser chooser",
                               "picture chooser",       "player options",          "layout editor drop",
                               "layout editor well",    "layout editor browser",   "layout editor browser chooser"};

// Lists the file's folder in the browser and uses the file as a double-click does. A
// file that vanishes is gone between the listing and the double-click.
void useFromBrowser(PictureBrowser *browser, const QString &file, bool vanishes)
{
    browser->setFolder(QFileInfo(file).absolutePath());
    int row = -1;
    for (int r = 0; r < browser->model()->rowCount(); ++r) {
        if (QFileInfo(browser->model()->filePath(r)) == QFileInfo(file))
            row = r;
    }
    QVERIFY(row >= 0);
    if (vanishes)
        QVERIFY(QFile::remove(file));
    browser->UsePicture(row);
}

// The browser's button for a picture from any folder, with the file chosen in its dialog.
void chooseFromBrowser(PictureBrowser *browser, const QString &file)
{
    QPushButton *button = browser->OpenFileButton();
    QVERIFY(button->isVisibleTo(browser) && button->isEnabled());
    services()->openFiles.enqueue(file);
    button->click();
}

// Gives the document a small red picture, as one it already has, and returns it.
QImage giveStartPicture(MainWindow *w)
{
    QImage start(6, 6, QImage::Format_RGB32);
    start.fill(Qt::red);
    Globals::ClipArt = start;
    w->SetGraphicButton(true);
    return start;
}

// Offers the picture file to the document through one route, as the user would.
void offer(const QString &route, const QString &file, bool vanishes = false)
{
    if (vanishes && !route.endsWith(QLatin1String("browser")))
        QVERIFY(QFile::remove(file));
    MainWindow *w = MainWindow::instance();
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(file)});
    if (route == QLatin1String("main window drop")) {
        w->Event_DropObject(&drop);
    } else if (route == QLatin1String("main window browser")) {
        useFromBrowser(w->Browser(), file, vanishes);
    } else if (route == QLatin1String("main window browser chooser")) {
        chooseFromBrowser(w->Browser(), file);
    } else if (route == QLatin1String("picture chooser")) {
        services()->openFiles.enqueue(file);
        Globals::Loadgraphic();
    } else if (route == QLatin1String("player options")) {
        PlayerOptionsWindow dialog(w);
        if (dialog.Canvas1_DropObject(&drop))
            dialog.DonePushButton_Action();
    } else {
        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        if (route == QLatin1String("layout editor drop")) {
            layout->Event_DropObject(&drop);
        } else if (route == QLatin1String("layout editor well")) {
            layout->Canvas1_DropObject(&drop);
        } else {
            emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Photos);
            if (route == QLatin1String("layout editor browser"))
                useFromBrowser(layout->Browser(), file, vanishes);
            else
                chooseFromBrowser(layout->Browser(), file);
        }
        delete layout;
    }
}

// The sizes of the pictures in a PDF file, as "width x height".
QStringList pdfPictureSizes(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!tool.waitForFinished(30000))
        return {};
    QStringList sizes;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4 && fields.at(2) == QLatin1String("image"))
            sizes << fields.at(3) + QStringLiteral(" x ") + fields.at(4);
    }
    return sizes;
}

// Picture data dragged in from another program (a web browser, an image viewer), as
// the platform hands it over: the bytes of a JPEG or PNG, which Qt's own drop data
// decodes with Qt's readers when asked for an image.
class ForeignPictureDrop : public QMimeData
{
public:
    ForeignPictureDrop(const QString &type, const QByteArray &bytes) : m_type(type), m_bytes(bytes) {}
    QStringList formats() const override
    {
        QStringList types{m_type};
        if (m_type != QLatin1String("application/x-qt-image"))
            types << QStringLiteral("application/x-qt-image");
        if (m_withFile)
            types << QStringLiteral("text/uri-list");
        return types;
    }
    bool hasFormat(const QString &type) const override { return formats().contains(type); }
    // A picture file that the drop carries too.
    void setFile(const QString &file)
    {
        setUrls({QUrl::fromLocalFile(file)});
        m_withFile = true;
    }

protected:
    // As Qt gives what another program offers: asked for bytes, the bytes as they
    // came; asked for Qt's picture type as a picture, whatever Qt's readers make of
    // the bytes.
    QVariant retrieveData(const QString &type, QMetaType as) const override
    {
        if (type == QLatin1String("application/x-qt-image") && as.id() != QMetaType::QByteArray)
            return QImage::fromData(m_bytes);
        if (type == m_type || type == QLatin1String("application/x-qt-image"))
            return m_bytes;
        return QMimeData::retrieveData(type, as);
    }

private:
    QString m_type;
    QByteArray m_bytes;
    bool m_withFile = false;
};

// The scripted services with a print dialog that prints to a PDF file when accepted.
class PdfPrintingUi : public ScriptedUiServices
{
public:
    QString pdfFile;
    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        const bool accepted = ScriptedUiServices::printDialog(parent, printer);
        if (accepted) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfFile);
        }
        return accepted;
    }
};

} // namespace

class TestDocumentPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void largePhotoOnEveryRoute_data();
    void largePhotoOnEveryRoute();
    void largePhotoSavedWithTheDocument();
    void largePictureThumbnail();
    void refusedPictureSaysWhy_data();
    void refusedPictureSaysWhy();
    void pictureFromAnotherFolderPrints_data();
    void pictureFromAnotherFolderPrints();
    void everyChangeMarksTheDocument_data();
    void everyChangeMarksTheDocument();
    void whatEachRouteChanges_data();
    void whatEachRouteChanges();
    void oversizedPictureDropRefused_data();
    void oversizedPictureDropRefused();
    void pictureDataDropReadAsAFile_data();
    void pictureDataDropReadAsAFile();

private:
    QTemporaryDir m_dir;
    QString m_largePhoto; // a phone's photo: 7000 x 7000, 49 megapixels
};

void TestDocumentPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("large")));
    m_largePhoto = m_dir.filePath(QStringLiteral("large/phone photo.jpg"));
    QImage photo(7000, 7000, QImage::Format_RGB888);
    photo.fill(QColor(200, 120, 40));
    QVERIFY(photo.save(m_largePhoto, "JPEG"));
}

void TestDocumentPicture::init()
{
    resetScript();
}

void TestDocumentPicture::cleanup()
{
    if (LayoutEditorWindow::exists())
        delete LayoutEditorWindow::instance();
}

// A photo of 49 megapixels (below the 64 a document holds) becomes the document
// picture through every route, without a word.
void TestDocumentPicture::largePhotoOnEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    for (const char *route : kRoutes)
        QTest::newRow(route) << QString::fromLatin1(route);
}

void TestDocumentPicture::largePhotoOnEveryRoute()
{
    QFETCH(QString, route);
    freshWindow(QStringLiteral("A passage with a photo.\n"));
    offer(route, m_largePhoto);
    QCOMPARE(messageTexts(), QStringList());
    QCOMPARE(Globals::ClipArt.size(), QSize(7000, 7000));
    QVERIFY(app()->ClozeModified);
}

// The large photo is stored with the document and comes back with it; loading it takes
// no longer than saving it (the times are reported, not judged).
void TestDocumentPicture::largePhotoSavedWithTheDocument()
{
    MainWindow *w = freshWindow(QStringLiteral("A passage with a photo.\n"));
    QElapsedTimer clock;
    clock.start();
    offer(QStringLiteral("main window browser"), m_largePhoto);
    const qint64 loading = clock.restart();
    QCOMPARE(Globals::ClipArt.size(), QSize(7000, 7000));
    const QString file = m_dir.filePath(QStringLiteral("With photo.clztext"));
    QVERIFY(app()->SaveCloze(file));
    const qint64 saving = clock.restart();
    qInfo("49 megapixel photo: loaded through the browser in %lld ms, saved in the document in %lld ms", loading,
          saving);
    QVERIFY(services()->messages.isEmpty());

    w = freshWindow();
    QVERIFY(app()->LoadCloze(file, *Globals::ClozeData));
    QCOMPARE(Globals::ClipArt.size(), QSize(7000, 7000));
    QVERIFY(qAbs(Globals::ClipArt.pixelColor(3500, 3500).red() - 200) <= 2); // JPEG's rounding
}

// The browser shows the thumbnail of every picture the document can take, not the tile
// of a picture it cannot read: here a scan of 18 megapixels at 16 bits a channel, which
// Qt decodes at 8 bytes a pixel before it makes the thumbnail.
void TestDocumentPicture::largePictureThumbnail()
{
    freshWindow();
    const QString folder = m_dir.filePath(QStringLiteral("deep"));
    QVERIFY(QDir().mkpath(folder));
    {
        QImage scan(4500, 4000, QImage::Format_RGBX64);
        scan.fill(QColor(200, 120, 40));
        QVERIFY(scan.save(folder + QStringLiteral("/scan.png"), "PNG"));
    }
    PictureThumbnailModel *model = MainWindow::instance()->Browser()->model();
    model->setFolder(folder);
    QCOMPARE(model->rowCount(), 1);
    model->data(model->index(0), Qt::DecorationRole); // the view asks for it
    QVERIFY(model->loadPending(60000));
    const QIcon icon = qvariant_cast<QIcon>(model->data(model->index(0), Qt::DecorationRole));
    const QImage tile = icon.pixmap(PictureThumbnailModel::kThumbnailSize).toImage();
    QCOMPARE(tile.pixelColor(tile.width() / 2, tile.height() / 2), QColor(200, 120, 40));
}

// A picture file the document cannot take is refused on every route with a message that
// names the file and says why; the document keeps its picture and stays unmodified.
void TestDocumentPicture::refusedPictureSaysWhy_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QList<QPair<const char *, QString>> kinds = {
        {"not a picture", QStringLiteral("The file \u201Cnotes.jpg\u201D is not a JPEG or PNG picture. Only JPEG "
                                         "and PNG pictures can be used.")},
        {"GIF named .jpg", QStringLiteral("The file \u201Ccanvas.jpg\u201D is not a JPEG or PNG picture. Only JPEG "
                                          "and PNG pictures can be used.")},
        {"damaged", QStringLiteral("The picture \u201Ccut.png\u201D cannot be read: the file is damaged or "
                                   "incomplete. Please choose another picture.")},
        {"too large", QStringLiteral("The picture \u201Chuge.png\u201D is too large (more than 64 megapixels). "
                                     "Please choose a smaller picture.")},
        {"vanished", QStringLiteral("The file \u201Cgone.jpg\u201D could not be opened. It may have been moved "
                                    "or deleted, or you may not be allowed to read it.")},
    };
    for (const char *route : kRoutes) {
        for (const auto &kind : kinds)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(route), QLatin1String(kind.first))))
                << QString::fromLatin1(route) << QString::fromLatin1(kind.first) << kind.second;
    }
}

void TestDocumentPicture::refusedPictureSaysWhy()
{
    QFETCH(QString, route);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MainWindow *w = freshWindow(QStringLiteral("A passage with a picture.\n"));
    const QImage start = giveStartPicture(w);
    app()->ClozeModified = false;

    // Each file alone in a folder of its own, so the browser lists it alone.
    QTemporaryDir folder;
    QString file;
    if (kind == QLatin1String("not a picture")) {
        file = writeFile(folder.filePath(QStringLiteral("notes.jpg")), "Shopping list: flour, eggs, milk.\n");
    } else if (kind == QLatin1String("GIF named .jpg")) {
        // A canvas of 9000 x 9000 around one pixel: 81 megapixels once decoded.
        file = writeFile(folder.filePath(QStringLiteral("canvas.jpg")),
                         QByteArray::fromHex("47494638396128232823800000000000ffffff2c0000"
                                             "00000100010000020244010021fe03616263003b"));
    } else if (kind == QLatin1String("damaged")) {
        const QString whole = writePng(folder.filePath(QStringLiteral("whole.png")), Qt::blue, QSize(300, 200));
        QFile f(whole);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.remove();
        file = writeFile(folder.filePath(QStringLiteral("cut.png")), bytes.left(bytes.size() / 2));
    } else if (kind == QLatin1String("too large")) {
        // 100 megapixels; one bit a pixel keeps the test small.
        QImage huge(10000, 10000, QImage::Format_Mono);
        huge.fill(0);
        file = folder.filePath(QStringLiteral("huge.png"));
        QVERIFY(huge.save(file, "PNG"));
    } else {
        file = writePng(folder.filePath(QStringLiteral("gone.jpg")), Qt::blue);
    }
    QVERIFY(!file.isEmpty());

    offer(route, file, kind == QLatin1String("vanished"));

    QCOMPARE(messageTexts(), QStringList{message});
    QCOMPARE(services()->messages.first().styleCode, MessageStyle::Caution);
    QCOMPARE(Globals::ClipArt.size(), start.size());
    QVERIFY(!app()->ClozeModified);
}

// A picture from a folder outside Pictures (Downloads, a USB stick) becomes the document
// picture through the browser's own button, from the main window or the layout editor,
// and is printed with the picture layout.
void TestDocumentPicture::pictureFromAnotherFolderPrints_data()
{
    QTest::addColumn<bool>("fromLayoutEditor");
    QTest::newRow("browser of the main window") << false;
    QTest::newRow("browser of the layout editor") << true;
}

void TestDocumentPicture::pictureFromAnotherFolderPrints()
{
    QFETCH(bool, fromLayoutEditor);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    MainWindow *w = freshWindow(QStringLiteral("Once upon a time three bears lived in a little house.\n"));
    w->RemoveNthWord(3);
    app()->ClozeModified = false;
    QTemporaryDir elsewhere, pictures;
    const QString file = writePng(elsewhere.filePath(QStringLiteral("class trip.png")), QColor(250, 140, 0),
                                  QSize(120, 80));

    // Answers every dialog of this test; the fixture's services come back afterwards.
    struct Restore
    {
        ~Restore() { UiServices::install(services()); }
    } restore;
    PdfPrintingUi printing;
    printing.pdfFile = m_dir.filePath(QStringLiteral("worksheet.pdf"));
    QFile::remove(printing.pdfFile);
    printing.pageSetupAnswers.enqueue(true);
    printing.printAnswers.enqueue(true);
    printing.openFiles.enqueue(file);
    auto choose = [&](PictureBrowser *browser) {
        browser->setFolder(pictures.path()); // an empty Pictures folder
        browser->OpenFileButton()->click();
        QCOMPARE(Globals::ClipArt.size(), QSize(120, 80));
        QCOMPARE(Printing::LeftImage.cacheKey(), Globals::ClipArt.cacheKey());
        QVERIFY(app()->ClozeModified);
        QVERIFY(w->Toolbar12->TBGraphic->isEnabled());
        QCOMPARE(w->Toolbar12->TBGraphic->text(), QStringLiteral("Show Image"));
        QCOMPARE(w->Canvas1->picture().cacheKey(), Globals::ClipArt.cacheKey());
    };
    if (!fromLayoutEditor)
        choose(w->Browser());

    bool ran = false;
    QTimer::singleShot(0, [&] {
        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        // The editor closes once this is done, also when a check below fails.
        QTimer::singleShot(0, layout->CancelBtn, &QPushButton::click);
        if (fromLayoutEditor) {
            emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Photos);
            choose(layout->Browser());
            QCOMPARE(layout->Canvas1->picture().cacheKey(), Globals::ClipArt.cacheKey());
        }
        layout->LayoutSelect_MouseUp(1);
        QCOMPARE(Printing::DrawLayoutCode, int64_t(1));
        emit layout->Toolbar21->Pressed(layout->Toolbar21, layout->Toolbar21->TB2Print);
        ran = true;
    });
    app()->FilePrintCloze_Action();
    QVERIFY(ran);
    QCOMPARE(printing.messages.size(), 0);
    QVERIFY(QFileInfo(printing.pdfFile).size() > 0);
    QCOMPARE(pdfPictureSizes(printing.pdfFile), QStringList{QStringLiteral("120 x 80")});
}

void TestDocumentPicture::everyChangeMarksTheDocument_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("startsWithPicture");
    QTest::addColumn<bool>("modified");
    QTest::newRow("picture dropped on the window") << "window data" << false << true;
    QTest::newRow("picture file dropped on the window") << "window file" << false << true;
    QTest::newRow("picture used from the browser") << "browser" << false << true;
    QTest::newRow("picture chooser") << "chooser" << false << true;
    QTest::newRow("player options, new picture") << "options picture" << false << true;
    QTest::newRow("player options, picture cleared") << "options clear" << true << true;
    QTest::newRow("Clear Image") << "clear image" << true << true;
    QTest::newRow("Clear Image without a picture") << "clear image" << false << false;
    QTest::newRow("chooser cancelled") << "chooser cancelled" << false << false;
    QTest::newRow("unreadable file dropped") << "window bad file" << true << false;
}

void TestDocumentPicture::everyChangeMarksTheDocument()
{
    QFETCH(QString, change);
    QFETCH(bool, startsWithPicture);
    QFETCH(bool, modified);
    MainWindow *w = freshWindow(QStringLiteral("A saved passage.\n"));
    app()->ClozeFile = m_dir.filePath(QStringLiteral("Saved.clztext"));
    if (startsWithPicture) {
        giveStartPicture(w);
    }
    app()->ClozeModified = false;
    App::EnableMenuItems();
    QVERIFY(!w->Toolbar12->TBSave->isEnabled());

    const QString png = writePng(m_dir.filePath(QStringLiteral("blue.png")), Qt::blue);
    QMimeData fileDrop;
    fileDrop.setUrls({QUrl::fromLocalFile(png)});
    if (change == QLatin1String("window data")) {
        QMimeData data;
        QImage picture(5, 5, QImage::Format_RGB32);
        picture.fill(Qt::green);
        data.setImageData(picture);
        QVERIFY(w->Event_DropObject(&data));
    } else if (change == QLatin1String("window file")) {
        QVERIFY(w->Event_DropObject(&fileDrop));
    } else if (change == QLatin1String("window bad file")) {
        QMimeData bad;
        bad.setUrls({QUrl::fromLocalFile(writeFile(m_dir.filePath(QStringLiteral("bad.png")), "not a picture"))});
        QVERIFY(!w->Event_DropObject(&bad));
    } else if (change == QLatin1String("browser")) {
        w->Browser()->setFolder(m_dir.path());
        w->Browser()->UsePicture(0);
    } else if (change == QLatin1String("chooser")) {
        services()->openFiles.enqueue(png);
        Globals::Loadgraphic();
    } else if (change == QLatin1String("chooser cancelled")) {
        services()->openFiles.enqueue(QString());
        Globals::Loadgraphic();
    } else if (change == QLatin1String("options picture") || change == QLatin1String("options clear")) {
        PlayerOptionsWindow dialog(w);
        if (change == QLatin1String("options clear"))
            dialog.PicClearBtn_Action();
        else
            QVERIFY(dialog.Canvas1_DropObject(&fileDrop));
        dialog.DonePushButton_Action();
    } else if (change == QLatin1String("clear image")) {
        emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNoGraphic);
    }

    QCOMPARE(app()->ClozeModified, modified);
    QCOMPARE(w->Toolbar12->TBSave->isEnabled(), modified);

    // Quitting asks the save question exactly when the document was changed; Cancel
    // keeps the program open.
    services()->messages.clear();
    services()->answers.enqueue(UiServices::Cancel);
    w->show();
    const bool quit = app()->Quit();
    if (modified) {
        QVERIFY(!quit);
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Save file Saved.clztext first ?")});
        QVERIFY(w->isVisible());
    } else {
        QVERIFY(quit);
        QVERIFY(services()->messages.isEmpty());
    }
    services()->answers.clear();
}

// What each route does to the document picture, the worksheet pictures, the document's
// modified mark, the main toolbar's picture button and the picture window. The pictures
// are "old" (as they were), "new" (the picture the route brought; a worksheet picture
// then holds the document picture itself) or "none".
void TestDocumentPicture::whatEachRouteChanges_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("startsWithPicture");
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<bool>("passageShown");
    QTest::addColumn<QString>("clipArt");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("windowShown");
    const QString show = QStringLiteral("Show Image"), hide = QStringLiteral("Hide Image");
    // A document read is no change of it; its picture stays in an open picture window.
    QTest::newRow("document with a picture read")
        << "load" << true << true << true << "new" << "old" << "old" << false << hide << true << true;
    QTest::newRow("document without a picture read")
        << "load none" << true << true << true << "none" << "old" << "old" << false << show << false << false;
    QTest::newRow("picture chooser")
        << "chooser" << true << true << true << "new" << "new" << "old" << true << hide << true << true;
    QTest::newRow("picture dropped on the main window")
        << "main window drop" << true << true << true << "new" << "new" << "new" << true << show << true << false;
    QTest::newRow("Clear Image")
        << "clear image" << true << true << true << "none" << "none" << "none" << true << show << false << false;
    QTest::newRow("Clear Image without a picture")
        << "clear image" << false << true << true << "none" << "none" << "none" << false << show << false << false;
    QTest::newRow("player options, new picture")
        << "options picture" << true << true << true << "new" << "old" << "old" << true << hide << true << true;
    QTest::newRow("player options, new picture, window closed")
        << "options picture" << true << false << true << "new" << "old" << "old" << true << show << true << false;
    QTest::newRow("player options, picture cleared")
        << "options clear" << true << true << true << "none" << "none" << "none" << true << show << false << false;
    QTest::newRow("player options applied without a picture")
        << "options apply" << false << true << true << "none" << "none" << "none" << true << show << false << false;
    QTest::newRow("picture dropped on the layout editor")
        << "layout drop" << true << true << true << "new" << "new" << "new" << true << show << true << false;
    QTest::newRow("picture dropped on the layout editor's well")
        << "layout well" << true << true << true << "new" << "new" << "new" << true << show << true << false;
    // Without a passage in view the main window's button and picture window stay as they were.
    QTest::newRow("picture dropped on the layout editor's well, no passage")
        << "layout well" << false << true << false << "new" << "new" << "new" << true << hide << false << true;
}

void TestDocumentPicture::whatEachRouteChanges()
{
    QFETCH(QString, route);
    QFETCH(bool, startsWithPicture);
    QFETCH(bool, windowOpen);
    QFETCH(bool, passageShown);
    QFETCH(QString, clipArt);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, modified);
    QFETCH(QString, caption);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, windowShown);

    const QString passage = passageShown ? QStringLiteral("A passage with a picture.\n") : QString();
    MainWindow *w = freshWindow(passage);
    // The new picture, as a file and in a document of its own; a document without one.
    const QSize newSize(30, 20);
    const QString png = writePng(m_dir.filePath(QStringLiteral("new.png")), Qt::blue, newSize);
    const QString withPicture = m_dir.filePath(QStringLiteral("With picture.clztext"));
    const QString withoutPicture = m_dir.filePath(QStringLiteral("Without picture.clztext"));
    Globals::ClipArt = QImage(png);
    QVERIFY(app()->SaveCloze(withPicture));
    Globals::ClipArt = QImage();
    QVERIFY(app()->SaveCloze(withoutPicture));

    auto filled = [](const QColor &colour, int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    const QImage oldLeft = filled(Qt::green, 7), oldRight = filled(Qt::yellow, 8);
    Globals::ClipArt = startsWithPicture ? filled(Qt::red, 6) : QImage();
    Printing::LeftImage = oldLeft;
    Printing::RightImage = oldRight;
    w->SetGraphicButton(startsWithPicture);
    if (windowOpen) {
        MainWindowLinks::ShowPictureWindow();
        QVERIFY(GraphicWnd::IsShown());
    }
    app()->ClozeModified = false;
    QCOMPARE(w->Toolbar12->TBGraphic->text(), windowOpen ? QStringLiteral("Hide Image") : QStringLiteral("Show Image"));

    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(png)});
    if (route == QLatin1String("load")) {
        QVERIFY(app()->LoadCloze(withPicture, *Globals::ClozeData));
    } else if (route == QLatin1String("load none")) {
        QVERIFY(app()->LoadCloze(withoutPicture, *Globals::ClozeData));
    } else if (route == QLatin1String("chooser")) {
        services()->openFiles.enqueue(png);
        QVERIFY(Globals::Loadgraphic());
    } else if (route == QLatin1String("main window drop")) {
        QVERIFY(w->Event_DropObject(&drop));
    } else if (route == QLatin1String("clear image")) {
        emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNoGraphic);
    } else if (route.startsWith(QLatin1String("options"))) {
        PlayerOptionsWindow dialog(w);
        if (route == QLatin1String("options picture"))
            QVERIFY(dialog.Canvas1_DropObject(&drop));
        else if (route == QLatin1String("options clear"))
            dialog.PicClearBtn_Action();
        dialog.DonePushButton_Action();
    } else {
        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        if (route == QLatin1String("layout drop"))
            QVERIFY(layout->Event_DropObject(&drop));
        else
            QVERIFY(layout->Canvas1_DropObject(&drop));
        delete layout;
    }
    QVERIFY(services()->messages.isEmpty());

    if (clipArt == QLatin1String("new"))
        QCOMPARE(Globals::ClipArt.size(), newSize);
    else
        QVERIFY(Globals::ClipArt.isNull());
    auto check = [](const QImage &image, const QString &expected, const QImage &old) {
        if (expected == QLatin1String("old"))
            return image.cacheKey() == old.cacheKey();
        if (expected == QLatin1String("new"))
            return !image.isNull() && image.cacheKey() == Globals::ClipArt.cacheKey();
        return image.isNull();
    };
    QVERIFY2(check(Printing::LeftImage, left, oldLeft), "left worksheet picture");
    QVERIFY2(check(Printing::RightImage, right, oldRight), "right worksheet picture");
    QCOMPARE(app()->ClozeModified, modified);
    QCOMPARE(w->Toolbar12->TBGraphic->text(), caption);
    QCOMPARE(w->Toolbar12->TBGraphic->isEnabled(), buttonEnabled);
    QCOMPARE(GraphicWnd::IsShown(), windowShown);
    GraphicWnd::CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A picture dropped as picture data (not a file) that is larger than a document can
// hold is refused at the drop, with the reason, and the document keeps its picture
// and can still be saved. One of exactly the limit is taken.
void TestDocumentPicture::oversizedPictureDropRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("taken");
    const QSize tooLarge(10000, 10000);
    const QSize limit(8192, 8192); // 64 megapixels
    for (const char *window : {"main window", "layout editor", "player options"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, too large").arg(QLatin1String(window))))
            << QString::fromLatin1(window) << tooLarge << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, at the limit").arg(QLatin1String(window))))
            << QString::fromLatin1(window) << limit << true;
    }
}

void TestDocumentPicture::oversizedPictureDropRefused()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(bool, taken);
    MainWindow *w = freshWindow(QStringLiteral("A saved passage.\n"));
    const QString file = m_dir.filePath(QStringLiteral("Kept.clztext"));
    const QImage start = giveStartPicture(w);
    app()->ClozeModified = false;

    // One bit a pixel keeps the test's memory small; only the size counts.
    QImage dropped(size, QImage::Format_Mono);
    dropped.fill(0);
    QMimeData data;
    data.setImageData(dropped);
    bool result = false;
    if (window == QLatin1String("main window")) {
        result = w->Event_DropObject(&data);
    } else if (window == QLatin1String("layout editor")) {
        result = LayoutEditorWindow::instance()->Event_DropObject(&data);
        delete LayoutEditorWindow::instance();
    } else {
        PlayerOptionsWindow dialog(w);
        result = dialog.Canvas1_DropObject(&data);
        // Apply takes the well's picture into the document.
        if (result)
            dialog.DonePushButton_Action();
    }

    QCOMPARE(result, taken);
    QCOMPARE(Globals::ClipArt.size(), taken ? size : start.size());
    if (taken) {
        QVERIFY(services()->messages.isEmpty());
        return;
    }
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("The picture is too large (more than 64 megapixels). "
                                                        "Please choose a smaller picture.")});
    QVERIFY(!app()->ClozeModified);
    services()->messages.clear();
    QVERIFY(app()->SaveCloze(file));
    QVERIFY(services()->messages.isEmpty());
}

// Picture data dropped from another program is read as a picture file is, by its
// content and the same rules, whatever type it is offered as: a JPEG whose scans would
// keep a decoder busy for seconds is refused as damaged, as is one cut short (Qt's
// reader showed its missing half grey) or one that declares far more picture than its
// bytes hold (Qt's reader made 8192 x 8192 of 900 bytes); one of 200,000 empty
// segments is read at once (Qt's reader took most of a minute); a photo comes upright
// as its EXIF orientation says; other formats are refused. When a drop also carries a
// picture file, refused data leaves the file to be read.
void TestDocumentPicture::pictureDataDropReadAsAFile_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QSize>("taken"); // the picture's size; empty when refused
    QTest::addColumn<QString>("message");
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    const QString damaged = QStringLiteral("The picture cannot be read: the file is damaged or incomplete. Please "
                                           "choose another picture.");
    const QString other =
        QStringLiteral("This is not a JPEG or PNG picture. Only JPEG and PNG pictures can be used.");
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray plainJpeg = JpegFixtures::Compress(photo, false);
    QByteArray manySegments = plainJpeg.left(2);
    manySegments += QByteArray("\xFF\xE1\x00\x02", 4).repeated(200000);
    manySegments += plainJpeg.mid(2);
    const struct
    {
        const char *name;
        QByteArray bytes;
        QSize taken;
        QString message;
    } jpegs[] = {
        {"scans of empty blocks", JpegFixtures::EmptyScans(8192, 499), QSize(), damaged},
        {"cut short", JpegFixtures::CutOffProgressive(), QSize(), damaged},
        {"declaring 8192 x 8192", JpegFixtures::Declaring(JpegFixtures::Compress(grey, false), 8192, 8192), QSize(),
         damaged},
        {"200,000 empty segments", manySegments, QSize(40, 20), QString()},
        {"turned photo", JpegFixtures::WithOrientation(plainJpeg, 6), QSize(20, 40), QString()},
    };
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "PNG"));
    QByteArray bmp;
    QBuffer bmpBuffer(&bmp);
    QVERIFY(bmpBuffer.open(QIODevice::WriteOnly) && photo.save(&bmpBuffer, "BMP"));
    for (const char *window : {"main window", "layout editor", "player options"}) {
        for (const auto &jpeg : jpegs) {
            for (const char *type : {"image/jpeg", "image/jpg", "image/x-anything", "application/x-qt-image"})
                QTest::addRow("%s, %s as %s", window, jpeg.name, type)
                    << window << type << jpeg.bytes << false << jpeg.taken << jpeg.message;
        }
        QTest::addRow("%s, PNG", window) << window << "image/png" << png << false << QSize(40, 20) << QString();
        QTest::addRow("%s, BMP", window) << window << "image/bmp" << bmp << false << QSize() << other;
        QTest::addRow("%s, data cut short and a picture file", window)
            << window << "image/jpeg" << JpegFixtures::CutOffProgressive(5000) << true << QSize(30, 30) << QString();
        QTest::addRow("%s, BMP data and a picture file", window)
            << window << "image/bmp" << bmp << true << QSize(30, 30) << QString();
    }
}

void TestDocumentPicture::pictureDataDropReadAsAFile()
{
    QFETCH(QString, window);
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, withFile);
    QFETCH(QSize, taken);
    QFETCH(QString, message);
    QVERIFY(!bytes.isEmpty());
    MainWindow *w = freshWindow(QStringLiteral("A passage with a picture.\n"));
    const QImage start = giveStartPicture(w);
    app()->ClozeModified = false;
    ForeignPictureDrop foreign(type, bytes);
    if (withFile) {
        const QString file = m_dir.filePath(QStringLiteral("square.png"));
        QImage square(30, 30, QImage::Format_RGB32);
        square.fill(Qt::red);
        QVERIFY(square.save(file));
        foreign.setFile(file);
    }

    const double before = WorkMeasures::ProcessSeconds();
    // As a drop takes it: copied while the drag lasts, then taken in.
    const std::shared_ptr<QMimeData> dropped = DeferredDrop::Copy(&foreign);
    bool result = false;
    if (window == QLatin1String("main window")) {
        result = w->Event_DropObject(dropped.get());
    } else if (window == QLatin1String("layout editor")) {
        result = LayoutEditorWindow::instance()->Event_DropObject(dropped.get());
        delete LayoutEditorWindow::instance();
    } else {
        PlayerOptionsWindow dialog(w);
        result = dialog.Canvas1_DropObject(dropped.get());
        if (result)
            dialog.DonePushButton_Action();
    }
    // Qt's reader spent 10 s to most of a minute of processor time on some of these;
    // the program's reader about a second at most.
    const double seconds = WorkMeasures::ProcessSeconds() - before;
    QVERIFY2(seconds < 5.0, qPrintable(QStringLiteral("%1 s of processor time").arg(seconds)));

    if (!taken.isValid()) {
        QVERIFY(!result);
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(Globals::ClipArt.size(), start.size());
        QVERIFY(!app()->ClozeModified);
        return;
    }
    QVERIFY(result);
    QCOMPARE(messageTexts(), QStringList());
    QCOMPARE(Globals::ClipArt.size(), taken);
    QVERIFY(app()->ClozeModified);
}

OBLENTA_EDITING_TEST_MAIN(TestDocumentPicture)

#include "test_document_picture.moc"
