#pragma once

#include "core/ClozeDataClass.h"
#include "core/PrintDataClass.h"

#include <QImage>
#include <QPageLayout>
#include <QRandomGenerator>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>

// A copy of everything a worksheet build and a print run write: the printing module's
// state and its random generator, the worksheet texts (the build empties the
// secondary title of some styles) and the readability copy of the passage.
//
// A view that draws a worksheet only to show it (the print preview) takes a snapshot
// first and restores it afterwards, so what it drew changes no body, word list,
// secondary title or random order that a later print uses.
class PrintingSnapshot
{
public:
    // Takes the copy.
    PrintingSnapshot();
    // Puts every value back as it was when the copy was taken. The shared objects
    // (worksheet texts, readability copy) stay the same objects: their contents are
    // put back.
    void Restore() const;

private:
    int64_t m_styleCode;
    QString m_styleName;
    int64_t m_drawLayoutCode;
    QImage m_leftImage;
    QImage m_rightImage;
    int64_t m_missingWordDisplayOptions;
    int64_t m_nthWord;
    std::optional<QPageLayout> m_printSetup;
    QString m_printSetupString;
    double m_marginSize;
    double m_drawRatio;
    double m_lineHeight;
    double m_lineSpacing;
    double m_wordListLineSpacing;
    bool m_drawHalf;
    bool m_ignoreTabs;
    bool m_useLines;
    QVector<QString> m_bodyTextWords;
    QVector<QString> m_lastTextWords;
    QVector<QString> m_randomLines;
    int64_t m_nextBodyWord;
    int64_t m_nextListWord;
    int64_t m_nextLinePosition;
    double m_nextXPosition;
    double m_nextYPosition;
    QRandomGenerator m_random;

    std::shared_ptr<PrintDataClass> m_printData;
    PrintDataClass m_printDataValue;
    std::shared_ptr<ClozeDataClass> m_readability;
    ClozeDataClass m_readabilityValue;
};
