#pragma once

// Shared set-up for the printing tests: the three worksheet text formats, the
// worksheet texts and small passages.

#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/Tokenizer.h"
#include "printing/Printing.h"

#include <QStandardPaths>
#include <QStringList>
#include <memory>

namespace PrintingFixture {

// The defaults a fresh installation uses: header Helvetica 18 bold, instructions
// Times 9, body Times 12, three word-list columns.
inline void ResetFormats()
{
    QStandardPaths::setTestModeEnabled(true);
    Globals::CreatePassageObjects();
    Globals::TextFont = {QStringLiteral("Helvetica"), QStringLiteral("Times"), QStringLiteral("Times")};
    Globals::TextSize = {18, 9, 12};
    Globals::TextBold = {true, false, false};
    Globals::TextItalic = {false, false, false};
    Globals::TextUnderline = {false, false, false};
    Globals::TextTabCount = 3;
    Globals::printborder = true;
    Globals::numwords = false;
    Globals::UseDefaultInstructions = false;

    Globals::PrintData = std::make_shared<PrintDataClass>();
    Globals::PrintData->TitleText = QStringLiteral("The Little Red Hen");
    Globals::PrintData->SecTitleText = QStringLiteral("Word List");
    Globals::PrintData->InstructionText = QStringLiteral("Fill in each blank with a word from the list below.");
    Globals::PrintData->AuthorText = QStringLiteral("A. Teacher");
    Globals::SamplePrintData = std::make_shared<PrintDataClass>();
    Globals::SamplePrintData->InstructionText = QStringLiteral("Default instructions of the style.");

    Printing::StyleCode = 0;
    Printing::StyleName = QStringLiteral("Style One");
    Printing::DrawLayoutCode = 0;
    Printing::LeftImage = QImage();
    Printing::RightImage = QImage();
    Printing::MissingWordDisplayOptions = 0;
    Printing::NthWord = 5;
    Printing::MarginSize = 40;
    Printing::SetRandomSeed(12345);
}

// A passage from text, with the given words (compared ignoring case) made gaps.
inline std::shared_ptr<ClozeDataClass> Passage(const QString &text, const QStringList &gaps = {})
{
    auto p = std::make_shared<ClozeDataClass>();
    p->Reset();
    Tokenizer::ParseText(*p, text);
    for (const QString &w : gaps)
        ClozeOps::RemoveSpecificWord(*p, w, false);
    ClozeOps::UpdateEditedWords(*p);
    return p;
}

// The tokens of a 1-based list, element 0 left out.
inline QStringList Tokens(const QVector<QString> &list)
{
    QStringList out;
    for (qsizetype i = 1; i < list.size(); ++i)
        out << list[i];
    return out;
}

// A long passage of several paragraphs (blank lines between them), made of ordinary
// sentences, with every seventh candidate word a gap.
inline std::shared_ptr<ClozeDataClass> LongPassage(int paragraphs = 14)
{
    const QStringList sentences = {
        QStringLiteral("Once upon a time a little red hen lived on a farm with a lazy cat, a sleepy dog and a noisy duck."),
        QStringLiteral("One morning she found some grains of wheat in the yard and asked who would help her plant them."),
        QStringLiteral("\"Not I,\" said the cat. \"Not I,\" said the dog. \"Not I,\" said the duck."),
        QStringLiteral("So the little red hen planted the wheat all by herself, and it grew tall and golden in the sun."),
        QStringLiteral("When the bread was baked, everyone wanted to eat it; but the hen said she would eat it herself!"),
    };
    QString text;
    for (int p = 0; p < paragraphs; ++p) {
        for (int s = 0; s < 4; ++s)
            text += sentences[(p + s) % sentences.size()] + QLatin1Char(' ');
        text += QStringLiteral("\n\n");
    }
    auto pass = Passage(text);
    ClozeOps::RemoveNthWord(*pass, 7);
    return pass;
}

} // namespace PrintingFixture
