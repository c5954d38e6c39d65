/*
 * Checks the passage model's starting state and its two ways of emptying: Reset empties the word
 * lists and sets the options to fixed values, ClearTokens empties them and keeps the options, and
 * the passage objects Globals creates change independently.
 */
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
        // A new passage already holds one entry in Words and EditedWords, and emptying it leaves
        // that same one entry.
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
        // Reset sets Randomize to 3 whatever it held before, here 1.
        QCOMPARE(d.Randomize, 3);
        QCOMPARE(d.DummyWordCount, 0.0);
        QCOMPARE(d.MissingWordDisplayOptions, 0);
        QCOMPARE(d.Words.size(), 1);
    }
    void clearTokensKeepsPlayerOptions()
    {
        ClozeDataClass d;
        d.Words << "Hi";
        d.EditedWords << "Hi";
        d.TaggedWords << "Hi";
        d.WordStatus << true;
        d.WordPositions << 1;
        d.TotalWordCount = 1;
        d.RemovedWordCount = 1;
        d.SelectedWordCount = 1;
        d.Randomize = 2;
        d.DummyWordCount = 4.0;
        d.MissingWordDisplayOptions = 1;
        d.ClearTokens();
        QCOMPARE(d.TotalWordCount, 0);
        QCOMPARE(d.RemovedWordCount, 0);
        QCOMPARE(d.SelectedWordCount, 0);
        QCOMPARE(d.Words.size(), 1);
        QCOMPARE(d.EditedWords.size(), 1);
        QCOMPARE(d.TaggedWords.size(), 1);
        QCOMPARE(d.WordStatus.size(), 1);
        QCOMPARE(d.WordPositions.size(), 1);
        // ClearTokens keeps the three player options at the 2, 4.0 and 1 set above.
        QCOMPARE(d.Randomize, 2);
        QCOMPARE(d.DummyWordCount, 4.0);
        QCOMPARE(d.MissingWordDisplayOptions, 1);
    }
    void passageObjectsAreIndependent()
    {
        Globals::CreatePassageObjects();
        Globals::ClozeData->Words << "x";
        Globals::ClozeData->TotalWordCount = 1;
        // Resetting the readability passage must leave ClozeData's count of 1 untouched.
        Globals::ReadabilityClozeData->Reset();
        QCOMPARE(Globals::ClozeData->TotalWordCount, 1);
    }
};

QTEST_GUILESS_MAIN(TestCoreModel)
#include "test_core_model.moc"
