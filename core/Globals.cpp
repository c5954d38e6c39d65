/*
 * Defines the program-wide passage, print and text-format state, plus the token tests that decide
 * which tokens are words and which words may become gaps. The passage objects start empty and are
 * created by CreatePassageObjects; SetDefaultTextFormats fills the three format slots in the order
 * header, instructions, body. The word tests work on single tokens and single code points.
 */
#include "core/Globals.h"

namespace Globals {

// These pointers start empty; code that reads them needs CreatePassageObjects to have run first.
std::shared_ptr<ClozeDataClass> ClozeData;
std::shared_ptr<ClozeDataClass> SampleClozeData;
std::shared_ptr<ClozeDataClass> ReadabilityClozeData;
std::shared_ptr<PrintDataClass> PrintData;
std::shared_ptr<PrintDataClass> SamplePrintData;

QImage ClipArt;
QString lastdir;
bool EditingCustomList = false;
bool UseDefaultInstructions = false;
bool printborder = false;
bool numwords = false;
int64_t toolbarthemetype = 0;

std::array<QString, 3> TextFont;
std::array<int64_t, 3> TextSize{0, 0, 0};
std::array<bool, 3> TextBold{false, false, false};
std::array<bool, 3> TextItalic{false, false, false};
std::array<bool, 3> TextUnderline{false, false, false};
int64_t TextTabCount = 0;

// Each object is made only when its pointer is empty, so a second call keeps existing passages and
// their contents.
void CreatePassageObjects()
{
    if (!ClozeData)
        ClozeData = std::make_shared<ClozeDataClass>();
    if (!SampleClozeData)
        SampleClozeData = std::make_shared<ClozeDataClass>();
    if (!ReadabilityClozeData)
        ReadabilityClozeData = std::make_shared<ClozeDataClass>();
}

void SetDefaultTextFormats()
{
    TextFont = {QStringLiteral("Helvetica"), QStringLiteral("Times"), QStringLiteral("Times")};
    TextSize = {18, 9, 12};
    TextBold = {true, false, false};
    TextItalic = {false, false, false};
    TextUnderline = {false, false, false};
    TextTabCount = 3;
}

} // namespace Globals

namespace Globals {

// Only the listed code points are separators; everything else, including the hyphen, the
// apostrophe and letters of any script, is a word character.
bool IsWordChar(char32_t c)
{
    switch (c) {
    case 0x000A: // the end-of-line token
    // blanks, and the tab that text pasted from a word processor or a table puts
    // between its words and before its lines
    case 0x0020: case 0x2002: case 0x2003: case 0x0009:
    // commas
    case 0x002C: case 0xFF0C: case 0x060C: case 0xFE50:
    // closing brackets
    case 0x0029: case 0x005D: case 0x007D: case 0x3009:
    // opening brackets
    case 0x0028: case 0x005B: case 0x007B: case 0x3008:
    // colons
    case 0x003A: case 0xFF1A: case 0x2236:
    // semicolons
    case 0x003B: case 0x037E: case 0x061B: case 0xFF1B:
    // full stops
    case 0x002E: case 0xFF0E: case 0x2024: case 0x1803:
    // exclamation marks
    case 0x0021: case 0xFF01: case 0x203C: case 0x2757:
    // question marks
    case 0x003F: case 0xFF1F: case 0x061F: case 0x2753:
    // double quotes
    case 0x0022: case 0x201C: case 0x201D: case 0x201E:
        return false;
    default:
        return true;
    }
}

// An empty text has size 0, so it also counts as a word here.
bool IsWord(const QString &text)
{
    // Every separator is a single UTF-16 unit, so a text of one unit is the only
    // text that can be a separator.
    if (text.size() != 1)
        return true;
    return IsWordChar(text.at(0).unicode());
}

// An empty text never enters the loop and so counts as white space alone.
bool IsWhiteSpaceOnly(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool HoldsLetterOrDigit(const QString &text)
{
    // EveryCharacter answers true when no character is a letter or number; negating it gives false
    // for empty text and for "«", true for "a1".
    return !EveryCharacter(text, [](char32_t c) { return !QChar::isLetterOrNumber(c); });
}

QString TabsAsBlanks(const QString &token)
{
    // A token without a tab is returned as it is, so no copy is made; "Name\tAge" becomes "Name
    // Age".
    if (!token.contains(QLatin1Char('\t')))
        return token;
    QString shown = token;
    return shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

bool IsTrailingPunctuation(const QString &text)
{
    // Only a one-unit token can match, so a run like "?!" is not trailing punctuation.
    if (text.size() != 1)
        return false;
    switch (text.at(0).unicode()) {
    case u')': case u':': case u';': case u',': case u'.': case u'!': case u'?':
    case 0x201D: case 0x2019:
        return true;
    default:
        return false;
    }
}

bool IsStraightQuote(const QString &text)
{
    return text.size() == 1 && (text.at(0) == u'"' || text.at(0) == u'\'');
}

QString Boolean2String(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool String2Boolean(const QString &text)
{
    // Only trimmed "1" is true: " 1\n" reads true, while "01", "true" and the empty text read
    // false.
    return text.trimmed() == QLatin1String("1");
}

} // namespace Globals
