// The document picture is saved in the document: every kind of change to it marks
// the document modified, and quitting then asks the save question. Attempts that
// change nothing leave the document as it was. Headless, scripted services.

#include "EditingFixture.h"

#include "app/DocumentPicture.h"
#include "app/GlobalsUi.h"
#include "app/Toolbar1.h"
#include "editing/PictureBrowser.h"
#include "editing/PictureCanvas.h"
#include "editing/PlayerOptionsWindow.h"
#include "layout/LayoutEditorWindow.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditingFixture;

class TestDocumentPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyChangeMarksTheDocument_data();
    void everyChangeMarksTheDocument();
    void oversizedPictureDropRefused_data();
    void oversizedPictureDropRefused();

private:
    QTemporaryDir m_dir;
};

void TestDocumentPicture::init()
{
    resetScript();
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
        QImage start(6, 6, QImage::Format_RGB32);
        start.fill(Qt::red);
        Globals::ClipArt = start;
        w->SetGraphicButton(true);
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
    QImage start(6, 6, QImage::Format_RGB32);
    start.fill(Qt::red);
    Globals::ClipArt = start;
    w->SetGraphicButton(true);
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

OBLENTA_EDITING_TEST_MAIN(TestDocumentPicture)

#include "test_document_picture.moc"
