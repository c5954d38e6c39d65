// The start-up's sample document: App::LoadSampleCloze fills the placeholder texts
// and reads the sample of the user's language with App::LoadClozeSIT, whose picture
// becomes the left worksheet picture. The open document, its picture and the main
// toolbar are never touched; a missing or damaged sample is reported.

#include "SmallWindowsFixture.h"

#include "app/Toolbar1.h"
#include "core/ResourceFolder.h"

#include <QFile>
#include <QTemporaryDir>

using namespace SmallWindows;

class TestSampleLoading : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetServices();
        ResourceFolder::setOverride(QString());
        freshMainWindow();
        Globals::SampleClozeData->Reset();
        Printing::LeftImage = QImage();
    }
    void cleanup()
    {
        ResourceFolder::setOverride(QString());
        ui->locale = QStringLiteral("en_US");
    }

    void sampleOfTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("firstWord");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_GB" << "Goldilocks" << "Title";
        QTest::newRow("Spanish") << "es_MX" << "Ricitos" << QStringLiteral("Título");
        QTest::newRow("French") << "fr_CA" << "Boucle" << "Titre";
        QTest::newRow("German") << "de_AT" << QStringLiteral("Goldlöckchen") << "Titel";
        QTest::newRow("any other language") << "pt_BR" << "Goldilocks" << "Title";
    }
    void sampleOfTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, firstWord);
        QFETCH(QString, title);
        ui->locale = locale;
        MainWindow *w = MainWindow::instance();
        const bool graphicEnabled = w->Toolbar12->TBGraphic->isEnabled();

        app()->LoadSampleCloze();

        QVERIFY2(ui->messages.isEmpty(), qPrintable(ui->messages.value(0).text));
        QVERIFY(Globals::SampleClozeData->TotalWordCount > 100);
        QVERIFY(Globals::SampleClozeData->Words.at(1).startsWith(firstWord));
        QCOMPARE(Globals::PrintData->TitleText, title);
        QCOMPARE(Globals::SamplePrintData->TitleText, title);
        // The sample's picture is the left worksheet picture; nothing else follows it.
        QVERIFY(!Printing::LeftImage.isNull());
        QVERIFY(Globals::ClipArt.isNull());
        QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(0));
        QVERIFY(!app()->ClozeModified);
        QCOMPARE(w->Toolbar12->TBGraphic->isEnabled(), graphicEnabled);
    }

    void missingSampleIsReported()
    {
        QTemporaryDir empty;
        ResourceFolder::setOverride(empty.path());
        QImage kept(4, 4, QImage::Format_RGB32);
        kept.fill(Qt::red);
        Printing::LeftImage = kept;

        app()->LoadSampleCloze();

        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages.first().text, QStringLiteral("Could not find the sample cloze file."));
        QCOMPARE(ui->messages.first().styleCode, MessageStyle::Question);
        QCOMPARE(Printing::LeftImage.cacheKey(), kept.cacheKey());
        QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Title")); // the texts are there all the same
    }

    // The sample reader wants the whole header: a file with only the digit 3 in it is
    // refused with the reader's version message, and the left picture stays.
    void foreignSampleIsRefused()
    {
        QTemporaryDir dir;
        ResourceFolder::setOverride(dir.path());
        QFile f(dir.filePath(QStringLiteral("Goldy3Bears.clz")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x09Version 3", 10) + QByteArray(10, '\0'));
        f.close();
        QImage kept(4, 4, QImage::Format_RGB32);
        kept.fill(Qt::red);
        Printing::LeftImage = kept;

        app()->LoadSampleCloze();

        QCOMPARE(ui->messages.size(), 1);
        QVERIFY(ui->messages.first().text.startsWith(QStringLiteral("This file is either not a Oblenta v3 file.")));
        QCOMPARE(ui->messages.first().styleCode, MessageStyle::Stop);
        QCOMPARE(Printing::LeftImage.cacheKey(), kept.cacheKey());
        QCOMPARE(Globals::SampleClozeData->TotalWordCount, int64_t(0));
    }

private:
    static App *app() { return App::instance(); }
};

int main(int argc, char **argv)
{
    TestSampleLoading test;
    return SmallWindows::run(test, argc, argv);
}

#include "test_sample_loading.moc"
