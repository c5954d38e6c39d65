/*
 * Reads and writes the preferences text. Read first sets every setting to its default. It then
 * takes lines through LineReader in a fixed order: five per style for the three styles, then the
 * column count, then the instructions flag, and everything left is the page-setup text. A line
 * replaces a default only when its IsUsable check passes. Text writes the same fields in the same
 * order with LF endings, so Read gives back what Text wrote.
 */
#include "app/PreferencesText.h"

#include "app/PageSetupText.h"
#include "core/Globals.h"
#include "printing/Printing.h"

#include <QPageLayout>
#include <QRegularExpression>
#include <cmath>

namespace PreferencesText {

namespace {

// Hands out the lines of a text one by one, at LF, CRLF or a lone CR.
class LineReader
{
public:
    explicit LineReader(const QString &text) : m_text(text)
    {
        // Starts past a leading byte-order mark, so the first line reads clean.
        if (m_text.startsWith(QChar(0xFEFF)))
            m_pos = 1;
    }

    // The next line without its line end; empty text once the text has ended.
    QString next()
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return QString();
        qsizetype end = m_pos;
        // Stops at either CR or LF. For "a\r\nb" the first call returns "a" and consumes both CR
        // and LF, and the next returns "b". A blank line and the end of the text both return an
        // empty string, so both fall back to defaults.
        while (end < n && m_text.at(end) != u'\n' && m_text.at(end) != u'\r')
            ++end;
        const QString line = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < n && m_text.at(m_pos) == u'\r')
            ++m_pos;
        if (m_pos < n && m_text.at(m_pos) == u'\n')
            ++m_pos; // LF, or the LF of CRLF
        return line;
    }

    // Everything after the lines handed out so far.
    QString rest() const { return m_text.mid(m_pos); }

private:
    // Holds a reference: the text passed in must outlive the reader, as Read's parameter does.
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

int64_t LineToInteger(const QString &line)
{
    // Compiled once. Leading blanks are allowed, and a fraction or exponent is accepted, so "1e2"
    // reads as 100.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(line);
    if (!m.hasMatch())
        return 0;
    // trunc cuts toward zero: "-2.9" gives -2.
    const double v = std::trunc(m.captured(1).toDouble());
    if (!std::isfinite(v))
        return 0;
    // Clamping to ±9.2e18 keeps the value inside the int64 range, so the cast below never
    // overflows.
    if (v >= 9.2e18)
        return INT64_C(9200000000000000000);
    if (v <= -9.2e18)
        return -INT64_C(9200000000000000000);
    return static_cast<int64_t>(v);
}

bool IsUsableSize(int64_t size)
{
    return size >= kMinTextSize && size <= kMaxTextSize;
}

bool IsUsableColumnCount(int64_t count)
{
    return count >= kMinColumns && count <= kMaxColumns;
}

bool IsUsableFontName(const QString &name)
{
    // Length is counted in UTF-16 units; a name made only of blanks is rejected.
    if (name.size() > kMaxFontNameLength || name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        // U+FFFD is what UTF-8 decoding leaves where the bytes were not valid.
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

bool IsUsableFlag(const QString &line)
{
    const QString t = line.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("0");
}

bool IsUsablePageSetup(const QString &text)
{
    QPageLayout layout;
    QString printer;
    // Only the result of parse matters; the layout and printer it fills are discarded.
    return text.isEmpty() || PageSetupText::parse(text, layout, printer);
}

namespace {

void readSize(const QString &line, int64_t &size)
{
    const int64_t v = LineToInteger(line);
    // An unusable value leaves the default that Read set beforehand.
    if (IsUsableSize(v))
        size = v;
}

void readFontName(const QString &line, QString &name)
{
    if (IsUsableFontName(line))
        name = line;
}

void readFlag(const QString &line, bool &flag)
{
    if (IsUsableFlag(line))
        flag = Globals::String2Boolean(line);
}

} // namespace

void Read(const QString &text)
{
    // Every setting starts at its default; a line replaces it only with a usable value.
    Globals::SetDefaultTextFormats();
    // Defaults are set before any line is read, so a text that ends early leaves the remaining
    // settings at their defaults.
    Globals::UseDefaultInstructions = true;
    Printing::PrintSetupString.clear();

    LineReader in(text);
    for (int k = 0; k < 3; ++k) {
        readSize(in.next(), Globals::TextSize[k]);
        readFontName(in.next(), Globals::TextFont[k]);
        readFlag(in.next(), Globals::TextBold[k]);
        readFlag(in.next(), Globals::TextItalic[k]);
        readFlag(in.next(), Globals::TextUnderline[k]);
    }
    const int64_t columns = LineToInteger(in.next());
    if (IsUsableColumnCount(columns))
        Globals::TextTabCount = columns;
    readFlag(in.next(), Globals::UseDefaultInstructions);
    // Everything after the 17th line end, any further line breaks included, is taken as one
    // page-setup text.
    const QString pageSetup = in.rest();
    if (IsUsablePageSetup(pageSetup))
        Printing::PrintSetupString = pageSetup;
}

QString Text()
{
    QString out;
    const QChar lf(u'\n');
    for (int k = 0; k < 3; ++k) {
        out += QString::number(Globals::TextSize[k]) + lf + Globals::TextFont[k] + lf
            + Globals::Boolean2String(Globals::TextBold[k]) + lf
            + Globals::Boolean2String(Globals::TextItalic[k]) + lf
            + Globals::Boolean2String(Globals::TextUnderline[k]) + lf;
    }
    out += QString::number(Globals::TextTabCount) + lf
        + Globals::Boolean2String(Globals::UseDefaultInstructions) + lf;
    // Written last with no line end after it, since Read takes the rest of the text as the page
    // setup.
    out += Printing::PrintSetupString;
    return out;
}

} // namespace PreferencesText
