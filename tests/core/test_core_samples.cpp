/*
 * Checks the sample documents that ship with the program. PrepareSample picks a sample file by
 * language code and fills Globals::PrintData and Globals::SamplePrintData with placeholder texts.
 * LoadClozeSIT then loads that file into Globals::SampleClozeData. The tests check that the sample
 * stays apart from the open document, that every shipped file is a consistent document, and that a
 * missing or badly headed sample is refused.
 */
#include "core/ClozeDataClass.h"
#include "core/ClozeDocument.h"
#include "core/Globals.h"
#include "core/ResourceFolder.h"
#include "core/SampleDocuments.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestCoreSamples : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test row so no override, passage data or picture from one test reaches the
    // next. CreatePassageObjects comes after the three resets because the tests dereference
    // ClozeData and SampleClozeData.
    void init()
    {
        ResourceFolder::setOverride(QString());
        Globals::ClozeData.reset();
        Globals::SampleClozeData.reset();
        Globals::ReadabilityClozeData.reset();
        Globals::CreatePassageObjects();
        Globals::ClipArt = QImage();
    }

    // Each row pairs a language code with the sample file and the title and author placeholders it
    // should give. "Es" expects the Spanish file, as "es" does. pt_BR, zh_CN and an empty code all
    // expect the English file and texts.
    void languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::newRow("es") << "es" << "Goldy3BearsES.clz" << QStringLiteral("Título")
                            << QStringLiteral("Cloze Nombre del autor");
        QTest::newRow("Es") << "Es" << "Goldy3BearsES.clz" << QStringLiteral("Título")
                            << QStringLiteral("Cloze Nombre del autor");
        QTest::newRow("fr") << "fr" << "Goldy3BearsFR.clz" << QStringLiteral("Titre")
                            << QStringLiteral("Nom de l'auteur de Cloze");
        QTest::newRow("de") << "de" << "Goldy3BearsDE.clz" << QStringLiteral("Titel")
                            << QStringLiteral("Name des Lückentext-Autors");
        QTest::newRow("en") << "en" << "Goldy3Bears.clz" << QStringLiteral("Title")
                            << QStringLiteral("Cloze Author's Name");
        QTest::newRow("pt_BR") << "pt_BR" << "Goldy3Bears.clz" << QStringLiteral("Title")
                               << QStringLiteral("Cloze Author's Name");
        QTest::newRow("zh_CN") << "zh_CN" << "Goldy3Bears.clz" << QStringLiteral("Title")
                               << QStringLiteral("Cloze Author's Name");
        QTest::newRow("empty") << "" << "Goldy3Bears.clz" << QStringLiteral("Title")
                               << QStringLiteral("Cloze Author's Name");
    }
    void languages()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, author);

        // An empty result means no sample was found, and the failure message names the resource
        // folder that was searched.
        const QString sample = SampleDocuments::PrepareSample(code);
        QVERIFY2(!sample.isEmpty(), qPrintable("no sample in " + ResourceFolder::path()));
        QCOMPARE(QFileInfo(sample).fileName(), file);
        // The file named from the code alone must be the same one PrepareSample chose.
        QCOMPARE(SampleDocuments::SampleFileName(SampleDocuments::LanguageFor(code)), file);
        // Both sets of texts get the placeholder title, author, instruction and secondary title,
        // while the last and body texts stay empty.
        for (const auto &texts : {Globals::PrintData, Globals::SamplePrintData}) {
            QVERIFY(texts);
            QCOMPARE(texts->TitleText, title);
            QCOMPARE(texts->AuthorText, author);
            QVERIFY(!texts->InstructionText.isEmpty());
            QVERIFY(!texts->SecTitleText.isEmpty());
            QVERIFY(texts->LastText.isEmpty());
            QVERIFY(texts->BodyText.isEmpty());
        }
        // The two must be separate objects, so the sample's texts and the document's texts do not
        // share one instance.
        QVERIFY(Globals::PrintData != Globals::SamplePrintData);

        const ClozeDocument::LoadResult r = ClozeDocument::LoadClozeSIT(sample, *Globals::SampleClozeData);
        QVERIFY2(r.ok(), qPrintable(r.message));
        const ClozeDataClass &s = *Globals::SampleClozeData;
        QVERIFY(s.TotalWordCount > 100);
        QVERIFY(s.SelectedWordCount >= 5);
        // The picture is reported in the load result, which is why Globals::ClipArt can stay null
        // below.
        QVERIFY(r.hasPicture());
        // The sample never touches the open document or its picture.
        QCOMPARE(Globals::ClozeData->TotalWordCount, 0);
        QVERIFY(Globals::ClipArt.isNull());
    }

    void eachSampleIsAWholeDocument_data()
    {
        QTest::addColumn<QString>("file");
        // The English sample and its Spanish, French and German versions.
        for (const char *f : {"Goldy3Bears.clz", "Goldy3BearsES.clz", "Goldy3BearsFR.clz", "Goldy3BearsDE.clz"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void eachSampleIsAWholeDocument()
    {
        QFETCH(QString, file);
        ClozeDataClass p;
        p.Reset();
        const auto r = ClozeDocument::LoadClozeSIT(ResourceFolder::filePath(file), p);
        QVERIFY(r.ok());
        QVERIFY(r.hasPicture());
        // Its shown tokens agree with its gaps, numbered in passage order.
        int64_t gaps = 0;
        // Walks positions 1 to RemovedWordCount. Where WordStatus is set, the shown token must be
        // a numbered blank: the third gap met shows "{3}________________". Otherwise the shown
        // token equals the original word at that position.
        for (int64_t k = 1; k <= p.RemovedWordCount; ++k) {
            const QString &shown = p.EditedWords[p.WordPositions[k]];
            if (p.WordStatus[k])
                QCOMPARE(shown, QStringLiteral("{%1}________________").arg(++gaps));
            else
                QCOMPARE(shown, p.Words[p.WordPositions[k]]);
        }
        // The gaps counted this way must equal the stored SelectedWordCount.
        QCOMPARE(gaps, p.SelectedWordCount);
        QVERIFY(p.Randomize >= 0 && p.Randomize <= 3);
        QVERIFY(p.MissingWordDisplayOptions >= 0 && p.MissingWordDisplayOptions <= 2);
    }

    void missingSample()
    {
        QTemporaryDir empty;
        // An empty temporary folder as the resource folder leaves no sample to find.
        ResourceFolder::setOverride(empty.path());
        QVERIFY(SampleDocuments::PrepareSample(QStringLiteral("en")).isEmpty());
        QCOMPARE(SampleDocuments::MissingMessage(), QStringLiteral("Could not find the sample cloze file."));
        // The sample data stays empty when no file is found.
        QCOMPARE(Globals::SampleClozeData->TotalWordCount, 0);
        QCOMPARE(Globals::PrintData->TitleText, QStringLiteral("Title")); // texts still filled
    }

    void sampleNeedsFullHeader()
    {
        // A header with the digit 3 but without "Oblenta v3" is refused for the sample
        // although an ordinary document with it would open.
        QTemporaryDir dir;
        ResourceFolder::setOverride(dir.path());
        // The literal is 10 bytes long, and 10 zero bytes are appended, giving a 20-byte file.
        QByteArray bytes("\x09Version 3", 10);
        bytes += QByteArray(10, '\0');
        QFile f(dir.filePath(QStringLiteral("Goldy3Bears.clz")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const QString sample = SampleDocuments::PrepareSample(QStringLiteral("en"));
        // PrepareSample still finds the file by its name. The refusal comes only from
        // LoadClozeSIT, as a wrong-version result with the stop style and no picture.
        QCOMPARE(sample, f.fileName());
        const ClozeDocument::LoadResult r = ClozeDocument::LoadClozeSIT(sample, *Globals::SampleClozeData);
        QCOMPARE(r.status, CoreResult::WrongVersion);
        QCOMPARE(r.styleCode, MessageStyle::Stop);
        QVERIFY(!r.hasPicture());
        ClozeDataClass p;
        // LoadCloze accepts the same bytes that LoadClozeSIT refused.
        QVERIFY(ClozeDocument::LoadCloze(f.fileName(), p).ok());
    }

    void placeholderTextsExact()
    {
        PrintDataClass t;
        // The codes are given in upper case here. The second call on the same object replaces the
        // German texts with the English ones.
        SampleDocuments::FillPlaceholderTexts(t, QStringLiteral("DE"));
        QCOMPARE(t.InstructionText,
                 QStringLiteral("Hier können die Anweisungen für eine Lückentextur platziert werden. "
                                "Es werden maximal drei Zeilen empfohlen."));
        QCOMPARE(t.SecTitleText, QStringLiteral("Sekundärtitel"));
        SampleDocuments::FillPlaceholderTexts(t, QStringLiteral("EN"));
        QCOMPARE(t.InstructionText,
                 QStringLiteral("This is where the instructions for a cloze can be placed. A maximum "
                                "of three lines are recommended."));
    }
};

// Builds the test executable's main without a GUI application, and the included moc file supplies
// the Q_OBJECT code for the class.
QTEST_GUILESS_MAIN(TestCoreSamples)
#include "test_core_samples.moc"
