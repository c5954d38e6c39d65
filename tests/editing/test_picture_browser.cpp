// The picture browser speaks the teacher's language: its title, its Open Picture File
// button with its tooltip, and the line under the thumbnails come from the text
// table, in every language the program speaks. Headless, scripted services.

#include "EditingFixture.h"

#include "editing/PictureBrowser.h"
#include "resources/texts/AppTexts.h"

#include "JpegFixtures.h"
#include "TestFiles.h"
#include "WorkMeasures.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace EditingFixture;

class TestPictureBrowser : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        delete MainWindow::maybeInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTexts::unloadTranslation();
    }

    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : AppTexts::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        if (!english)
            QVERIFY(AppTexts::loadTranslation(language));
        // The Photos button opens it over the main window.
        PictureBrowser *browser = freshWindow()->Browser();
        QTemporaryDir folder;
        browser->setFolder(folder.path());
        browser->ShowBrowser();
        QLabel *status = browser->findChild<QLabel *>();
        QVERIFY(status);

        const QString folderName = QDir::toNativeSeparators(folder.path());
        const struct
        {
            const char *entry;
            QString shown;
        } texts[] = {
            {"kTitlePictureBrowser", browser->windowTitle()},
            {"kOpenPictureFile", browser->OpenFileButton()->text()},
            {"kOpenPictureFile1", browser->OpenFileButton()->toolTip()},
            {"kNoPictures", status->text()},
        };
        for (const auto &text : texts) {
            const QString name = QString::fromLatin1(text.entry);
            QString expected = AppTexts::text(name);
            if (expected.contains(QLatin1String("%1")))
                expected = expected.arg(folderName);
            QVERIFY2(!expected.isEmpty(), qPrintable(name + QStringLiteral(" is not in the text table")));
            QCOMPARE(text.shown, expected);
            // A translated program shows the translation, not the English text.
            if (!english && name != QLatin1String("kTitlePictureBrowser"))
                QVERIFY2(!text.shown.startsWith(AppTexts::englishDefault(name).section(QLatin1Char('%'), 0, 0)),
                         qPrintable(name + QStringLiteral(": ") + text.shown));
        }
        QVERIFY(status->text().endsWith(folderName));
    }

    // Thumbnails are made of JPEG and PNG pictures only, told by their bytes, as the
    // program reads pictures: a 42-byte GIF named ".jpg" whose canvas is 9000 x 9000
    // gets the unknown-picture tile and is never decoded to its canvas.
    void thumbnailsOfJpegAndPngOnly()
    {
        QTemporaryDir folder;
        QByteArray gif("GIF89a", 6);
        gif.append("\x28\x23\x28\x23", 4);     // canvas 9000 x 9000
        gif.append("\x80\x00\x00", 3);          // a global colour table of two colours
        gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
        gif.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // one frame, 1 x 1
        gif.append("\x02\x02\x44\x01\x00\x3B", 6);
        QVERIFY(!WriteTestFile(folder, QStringLiteral("canvas.jpg"), gif).isEmpty());
        QImage red(60, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath(QStringLiteral("red.png")), "PNG"));

        PictureThumbnailModel model;
        model.setFolder(folder.path());
        QCOMPARE(model.rowCount(), 2);
        // A thumbnail is made once it is asked for.
        for (int row = 0; row < model.rowCount(); ++row)
            model.data(model.index(row), Qt::DecorationRole);
        QVERIFY(model.loadPending(60000));
        QCOMPARE(model.loadedCount(), 2);
        const int side = PictureThumbnailModel::kThumbnailSize;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString name = QFileInfo(model.filePath(row)).fileName();
            const QIcon icon = qvariant_cast<QIcon>(model.data(model.index(row), Qt::DecorationRole));
            const QImage tile = icon.pixmap(side, side).toImage();
            // Inside the frame of the unknown-picture tile, the tile is clear; a picture
            // fills its thumbnail.
            const QColor centre = tile.pixelColor(side / 2, side / 2);
            const QColor inside = tile.pixelColor(side / 2, side / 2 - 12);
            if (name == QLatin1String("red.png"))
                QCOMPARE(centre, QColor(Qt::red));
            else
                QVERIFY2(inside.alpha() == 0, qPrintable(name + QStringLiteral(" has a picture thumbnail")));
        }
    }

    // A JPEG file that is damaged or cut short gets the unknown-picture tile, and
    // quickly: its thumbnail is decoded by the same rules as every picture. Qt's
    // reader kept the browser busy for 42 s on the first file below and showed the
    // second as a grey picture; two copies of the third kept it busy for 24 s.
    void damagedJpegGetsTheUnknownTileQuickly_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::newRow("a scan repeated 7,000 times, declaring 8192 x 8192") << JpegFixtures::ScanBomb();
        QTest::newRow("progressive 4096 x 4096, cut off after 20,000 bytes") << JpegFixtures::CutOffProgressive();
        QTest::newRow("8192 x 8192, 499 scans of empty blocks") << JpegFixtures::EmptyScans(8192, 499);
    }
    void damagedJpegGetsTheUnknownTileQuickly()
    {
        QFETCH(QByteArray, jpeg);
        QTemporaryDir folder;
        QVERIFY(!WriteTestFile(folder, QStringLiteral("photo.jpg"), jpeg).isEmpty());
        QVERIFY(!WriteTestFile(folder, QStringLiteral("copy.jpg"), jpeg).isEmpty());
        PictureThumbnailModel model;
        model.setFolder(folder.path());
        QCOMPARE(model.rowCount(), 2);
        // Thumbnails are decoded between events on the window's own thread: while one
        // is decoded, the window cannot answer.
        const double start = WorkMeasures::ThreadSeconds();
        model.data(model.index(0), Qt::DecorationRole);
        model.data(model.index(1), Qt::DecorationRole);
        QVERIFY(model.loadPending(600000));
        const double seconds = WorkMeasures::ThreadSeconds() - start;
        QCOMPARE(model.loadedCount(), 2);
        const int side = PictureThumbnailModel::kThumbnailSize;
        for (int row = 0; row < 2; ++row) {
            const QImage tile =
                qvariant_cast<QIcon>(model.data(model.index(row), Qt::DecorationRole)).pixmap(side, side).toImage();
            QCOMPARE(tile.pixelColor(side / 2, side / 2 - 12).alpha(), 0);
        }
        // About a second a file at most, against the tens of seconds they took.
        QVERIFY2(seconds < 8.0, qPrintable(QStringLiteral("%1 s of processor time").arg(seconds)));
    }

    // A folder too long for the line under the thumbnails is shortened in its middle,
    // at any width of the browser; the line in full is the tooltip.
    void longFolderIsShortenedToFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 0;
        QTest::newRow("narrow") << 1;
    }

    void longFolderIsShortenedToFit()
    {
        QFETCH(int, width);
        QVERIFY(AppTexts::loadTranslation(QStringLiteral("de")));
        QTemporaryDir root;
        const QString deep = root.filePath(QStringLiteral("Schuljahr 2024-2025/Naturwissenschaften und Technik/"
                                                          "Arbeitsbl\u00e4tter f\u00fcr die Klassen 5 bis 7"));
        QVERIFY(QDir().mkpath(deep));
        PictureBrowser *browser = freshWindow()->Browser();
        browser->setFolder(deep);
        browser->ShowBrowser();
        if (width)
            browser->resize(width, browser->height());
        QCoreApplication::processEvents();
        QLabel *status = browser->findChild<QLabel *>();
        QVERIFY(status);

        const QString whole = AppTexts::kNoPictures().arg(QDir::toNativeSeparators(deep));
        QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width(),
                 qPrintable(status->text()));
        QVERIFY2(status->text().contains(QChar(0x2026)), qPrintable(status->text()));
        QCOMPARE(status->toolTip(), whole);
        if (!width) {
            // As it opens, the line still says what it is about and where it ends.
            QVERIFY2(status->text().startsWith(AppTexts::kNoPictures().section(QLatin1Char('%'), 0, 0)),
                     qPrintable(status->text()));
            QVERIFY2(status->text().endsWith(QStringLiteral("Klassen 5 bis 7")), qPrintable(status->text()));
        }
    }
};

OBLENTA_EDITING_TEST_MAIN(TestPictureBrowser)

#include "test_picture_browser.moc"
