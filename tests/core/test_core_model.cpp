#include "core/ClozeDataClass.h"
#include "core/Globals.h"

#include <QtTest>

class TestCoreModel : public QObject
{
    Q_OBJECT
private slots:
    void newPassageIsEmpty()
    {
        ClozeDataClass d;
        QCOMPARE(d.TotalWordCount, 0);
        QCOMPARE(d.Randomize, 0);
        QCOMPARE(d.Words.size(), 1);
        QCOMPARE(d.EditedWords.size(), 1);
    }
    void resetEmptiesAndSetsOptions()
    {
        ClozeDataClass d;
        d.Words << "Hi";
        d.TotalWordCount = 1;
        d.Randomize = 1;
        d.DummyWordCount = 5.5;
        d.MissingWordDisplayOptions = 2;
        d.Reset();
        QCOMPARE(d.TotalWordCount, 0);
        QCOMPARE(d.Randomize, 3);
        QCOMPARE(d.DummyWordCount, 0.0);
        QCOMPARE(d.MissingWordDisplayOptions, 0);
        QCOMPARE(d.Words.size(), 1);
    }
    void passageObjectsAreIndependent()
    {
        Globals::CreatePassageObjects();
        Globals::ClozeData->Words << "x";
        Globals::ClozeData->TotalWordCount = 1;
        Globals::ReadabilityClozeData->Reset();
        QCOMPARE(Globals::ClozeData->TotalWordCount, 1);
    }
};

QTEST_GUILESS_MAIN(TestCoreModel)
#include "test_core_model.moc"
