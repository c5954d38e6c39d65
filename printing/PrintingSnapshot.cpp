/*
 * Copies every printing global by value and puts them back later. The two shared objects,
 * Globals::PrintData and Globals::ReadabilityClozeData, are held twice: once as the pointer itself
 * and, when it is not null, once as a copy of what it points to. Restore sets each pointer back
 * before it writes the saved contents into it. So a readability object that a build created in
 * between is dropped again, and the old one, or none, returns.
 */
#include "printing/PrintingSnapshot.h"

#include "core/Globals.h"
#include "printing/Printing.h"

PrintingSnapshot::PrintingSnapshot()
    : m_styleCode(Printing::StyleCode),
      m_styleName(Printing::StyleName),
      m_drawLayoutCode(Printing::DrawLayoutCode),
      m_leftImage(Printing::LeftImage),
      m_rightImage(Printing::RightImage),
      m_missingWordDisplayOptions(Printing::MissingWordDisplayOptions),
      m_nthWord(Printing::NthWord),
      m_printSetup(Printing::PrintSetup),
      m_printSetupString(Printing::PrintSetupString),
      m_marginSize(Printing::MarginSize),
      m_drawRatio(Printing::DrawRatio),
      m_lineHeight(Printing::LineHeight),
      m_lineSpacing(Printing::LineSpacing),
      m_wordListLineSpacing(Printing::WordListLineSpacing),
      m_drawHalf(Printing::DrawHalf),
      m_ignoreTabs(Printing::IgnoreTabs),
      m_useLines(Printing::UseLines),
      m_bodyTextWords(Printing::BodyTextWords),
      m_lastTextWords(Printing::LastTextWords),
      m_randomLines(Printing::RandomLines),
      m_nextBodyWord(Printing::NextBodyWord),
      m_nextListWord(Printing::NextListWord),
      m_nextLinePosition(Printing::NextLinePosition),
      m_nextXPosition(Printing::NextXPosition),
      m_nextYPosition(Printing::NextYPosition),
      m_random(Printing::Random()),
      m_printData(Globals::PrintData),
      m_readability(Globals::ReadabilityClozeData)
{
    // With no object at snapshot time, the stored value stays default-built and Restore never
    // writes it.
    if (m_printData)
        m_printDataValue = *m_printData;
    if (m_readability)
        m_readabilityValue = *m_readability;
}

void PrintingSnapshot::Restore() const
{
    Printing::StyleCode = m_styleCode;
    Printing::StyleName = m_styleName;
    Printing::DrawLayoutCode = m_drawLayoutCode;
    Printing::LeftImage = m_leftImage;
    Printing::RightImage = m_rightImage;
    Printing::MissingWordDisplayOptions = m_missingWordDisplayOptions;
    Printing::NthWord = m_nthWord;
    Printing::PrintSetup = m_printSetup;
    Printing::PrintSetupString = m_printSetupString;
    Printing::MarginSize = m_marginSize;
    Printing::DrawRatio = m_drawRatio;
    Printing::LineHeight = m_lineHeight;
    Printing::LineSpacing = m_lineSpacing;
    Printing::WordListLineSpacing = m_wordListLineSpacing;
    Printing::DrawHalf = m_drawHalf;
    Printing::IgnoreTabs = m_ignoreTabs;
    Printing::UseLines = m_useLines;
    // The body, word list and Jumble lines are replaced whole, dropping whatever a build put there
    // since.
    Printing::BodyTextWords = m_bodyTextWords;
    Printing::LastTextWords = m_lastTextWords;
    Printing::RandomLines = m_randomLines;
    Printing::NextBodyWord = m_nextBodyWord;
    Printing::NextListWord = m_nextListWord;
    Printing::NextLinePosition = m_nextLinePosition;
    Printing::NextXPosition = m_nextXPosition;
    Printing::NextYPosition = m_nextYPosition;
    // Copying the saved generator back restores its state, so later draws repeat those that
    // followed the snapshot.
    Printing::Random() = m_random;

    // A pointer that was null is set back to null, which clears any object made in between.
    Globals::PrintData = m_printData;
    if (m_printData)
        *m_printData = m_printDataValue;
    Globals::ReadabilityClozeData = m_readability;
    if (m_readability)
        *m_readability = m_readabilityValue;
}
