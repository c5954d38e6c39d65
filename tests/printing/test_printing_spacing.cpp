// Printed text reads as the passage reads. A table of passages (times, prices,
// addresses, abbreviations, dialogue in several kinds of quotes, a tab-indented poem)
// is printed to PDF in every style that keeps the passage's order, and what poppler's
// pdftotext reads back from the body must be the passage: the same words with a
// blank exactly where the passage has one. Jumble compares its words in any order;
// Punctuation, which takes tokens out, is held to its own rule, and every token that
// Nonsense Words puts in must stand as if the teacher had typed it there, on the
// printed line (seeds found by replaying the build's own generator make each
// insertion of the table). Then the lines themselves: a line end takes no room, so a line
// that fills the width right before it never leaves an empty line behind; and the
// page header looks the same on every page.

#include "PrintingFixture.h"

#include "printing/PrintingInternal.h"

#include <QHash>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace PrintingFixture;
using Calls = std::vector<PrintDrawCall>;

namespace {

const QString kUnderscores = QStringLiteral("________________");
const QString kBegin = QStringLiteral("BEGINBODY");
const QString kEnd = QStringLiteral("ENDBODY");

struct Sample
{
    const char *name;
    QString text;
    QStringList gaps;
};

// The passages, each with some of its words made gaps (next to brackets, quotes and
// full stops, inside addresses and numbers).
QList<Sample> Samples()
{
    const QChar nb(0x00A0);
    return {
        {"times and decimals",
         QStringLiteral("The train left at 10:30 and arrived at 12:45. It cost 3.50 euros, or 2.5% less than 4,000.75 pounds."),
         {QStringLiteral("30"), QStringLiteral("arrived")}},
        {"prices in brackets",
         QStringLiteral("It cost 3.50 euros (about $4.10). The program is free (gratis). Everything (all of it) costs nothing."),
         {QStringLiteral("about"), QStringLiteral("gratis")}},
        {"web and mail addresses",
         QStringLiteral("See www.example.org/help for details, or https://www.debian.org/intro/about and write to "
                        "help-desk@example.org today."),
         {QStringLiteral("details"), QStringLiteral("example")}},
        {"abbreviations",
         QStringLiteral("See e.g. the timetable, i.e. the times. Mr. Smith met Dr. Jones at 9 a.m. on Jan. 5, 2024."),
         {QStringLiteral("timetable"), QStringLiteral("Smith")}},
        {"straight quotes",
         QStringLiteral("\"Hurry up,\" said Anna. \"We're late!\" Tom answered: \"I know.\" Then they ran. 'Fine,' she said."),
         {QStringLiteral("Hurry"), QStringLiteral("know")}},
        {"curly quotes",
         QStringLiteral("\u201cHurry up,\u201d said Anna. \u201cWe\u2019re late!\u201d Tom answered: \u2018I know.\u2019 Then they ran."),
         {QStringLiteral("Hurry"), QStringLiteral("know")}},
        {"German quotes",
         QStringLiteral("\u201eBeeil dich!\u201c, rief Anna. \u201eWir sind sp\u00e4t.\u201c Tom antwortete: \u201eIch wei\u00df.\u201c Dann liefen sie."),
         {QStringLiteral("Beeil"), QStringLiteral("Dann")}},
        {"French quotes with no-break spaces",
         QStringLiteral("\u00ab") + nb + QStringLiteral("D\u00e9p\u00eache-toi") + nb + QStringLiteral("\u00bb, dit Anna. \u00ab") + nb
             + QStringLiteral("Nous sommes en retard") + nb + QStringLiteral("!") + nb + QStringLiteral("\u00bb Tom r\u00e9pondit") + nb
             + QStringLiteral(": \u00ab") + nb + QStringLiteral("Je sais.") + nb + QStringLiteral("\u00bb Puis ils coururent (vite)."),
         {QStringLiteral("Anna"), QStringLiteral("coururent")}},
        {"Spanish marks",
         QStringLiteral("\u00a1Hola, Ana! \u00bfC\u00f3mo est\u00e1s? Dijo: \u00abAs\u00ed habl\u00f3 Zaratustra\u00bb. Y luego: \"Zaratustra\"."),
         {QStringLiteral("Ana"), QStringLiteral("Zaratustra")}},
        {"tab-indented poem",
         QStringLiteral("\tRoses are red,\n\tViolets are blue.\n\t\tSugar is sweet,\nAnd so\tare you."),
         {QStringLiteral("red"), QStringLiteral("Sugar")}},
    };
}

// The styles that print the passage's tokens in their order, a gap in place of its word.
const QList<int> kInOrder = {0, 1, 2, 3, 4, 5, 7, 9, 11, 12};

bool HaveTool(const QString &tool)
{
    QProcess p;
    p.start(tool, {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

// Blanks, tabs and line ends run together as one blank; nothing at either end.
// pdftotext reads a no-break space back as a blank; it glues all the same, since the
// passage's word holds it.
QString Collapse(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("[ \\t\\r\\n\\f]+"));
    QString t = text;
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return t.replace(space, QStringLiteral(" ")).trimmed();
}

// Prints the passage in the style to a PDF and returns the body as pdftotext reads it
// below the page header: the lines between the instructions and the secondary title
// (or the page's end).
QString PrintedBody(const ClozeDataClass &passage, int style, QString *error)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrintGraphics g(&pdf);
        Printing::StyleCode = style;
        Printing::BuildClozeForPrint(g, passage);
        if (Printing::PrintCloze(g) != Printing::PrintResult::Printed)
            *error = QStringLiteral("not printed");
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-x"),
                                          QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("30"),
                                          QStringLiteral("-W"), QStringLiteral("612"), QStringLiteral("-H"),
                                          QStringLiteral("762"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed");
        return QString();
    }
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    const qsizetype begin = lines.indexOf(kBegin);
    if (begin < 0) {
        *error = QStringLiteral("no body found in:\n") + lines.join(QLatin1Char('\n'));
        return QString();
    }
    QStringList body;
    for (qsizetype i = begin + 1; i < lines.size() && lines[i].trimmed() != kEnd; ++i)
        body << lines[i];
    return body.join(QLatin1Char('\n'));
}

// What the style prints for each token of the passage, in order: the token itself,
// or for a gap its gap form (the plain gap underscores of the default gap format).
QString ExpectedText(const ClozeDataClass &p, int style)
{
    QHash<int64_t, int> gapNumber; // token index -> running number of its gap
    int k = 0;
    for (qsizetype j = 1; j < p.WordStatus.size(); ++j)
        if (p.WordStatus[j])
            gapNumber.insert(p.WordPositions[j], ++k);
    QString out;
    for (qsizetype i = 1; i < p.Words.size(); ++i) {
        QString t = Globals::TabsAsBlanks(p.Words[i]);
        const int n = gapNumber.value(i, 0);
        if (style == 11) {
            t = Globals::TabsAsBlanks(Globals::ReadabilityClozeData->EditedWords[i]);
        } else if (n > 0) {
            switch (style) {
            case 0:
            case 1:
            case 2:
                t = kUnderscores;
                break;
            case 4:
                t = Printing::LastTextWords[n]; // the scrambled words, in passage order
                break;
            case 12:
                t = QStringLiteral("{%1}").arg(n) + kUnderscores;
                break;
            default:
                break; // the word itself, underlined or not
            }
        }
        out += t;
    }
    return out;
}

// ---- Nonsense Words -------------------------------------------------------------------

// The passage's token k as the worksheet prints it.
QString Plain(const ClozeDataClass &p, qsizetype k)
{
    return Globals::TabsAsBlanks(p.Words[k]);
}

bool IsBlanks(const QString &t)
{
    return !t.isEmpty() && t.count(QLatin1Char(' ')) == t.size();
}

// How a typist spaces a mark: opening brackets and quotes stand glued to what follows
// them, closing ones (and the trailing punctuation) to what precedes them. Guillemets
// are neither: French sets them apart, German glues them either way.
bool IsOpeningMark(QChar c)
{
    return QStringLiteral("([{\u3008\u201c\u201e\u2018\u00bf\u00a1").contains(c);
}
bool IsClosingMark(QChar c)
{
    return Globals::IsTrailingPunctuation(QString(c)) || QStringLiteral("]}\u3009").contains(c);
}
bool IsStraightQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

struct Insertion
{
    qsizetype after; // the passage token it follows
    QString token;
};

// The insertions that a Nonsense Words build with this seed makes, drawn from the
// build's own generator in the builder's order: for every token that is not blanks a
// number from 1 to 5, and when it is 2 the passage token to insert. Stops early once
// `enough` says the insertions so far can be told apart from what is wanted.
template <typename Enough>
QList<Insertion> Insertions(const ClozeDataClass &p, quint64 seed, Enough enough)
{
    Printing::SetRandomSeed(seed);
    Printing::StartRandom();
    const int64_t upper = p.Words.size() - 1;
    QList<Insertion> out;
    for (qsizetype i = 1; i <= upper && !enough(out); ++i) {
        if (IsBlanks(Plain(p, i)))
            continue;
        if (Printing::RandomRange(1, 5) == 2)
            out.append({i, Plain(p, qsizetype(Printing::RandomRange(1, upper)))});
    }
    return out;
}

void BuildNonsense(const ClozeDataClass &p, quint64 seed)
{
    Printing::SetRandomSeed(seed);
    Printing::StyleCode = 10;
    PrintGraphics g(QSizeF(612, 792));
    Printing::BuildClozeForPrint(g, p);
}

// The body as the page prints it, line by line on a line too wide to wrap: what the
// line layout draws, each blank drawn as a blank.
QStringList PrintedLines()
{
    PrintGraphics g(QSizeF(612, 792));
    Calls calls;
    g.SetRecorder(&calls);
    Printing::CalcDrawRatio(&g);
    Printing::SetTextFormat(g, 2);
    QStringList lines;
    int64_t index = 1;
    while (index <= Printing::UBound1(Printing::BodyTextWords)) {
        calls.clear();
        Printing::DrawLine(g, 40, 100, 1000000, index);
        QString line;
        for (const auto &c : calls)
            line += c.text;
        lines << line;
    }
    return lines;
}

// Where each body token stands on the printed lines: line and first character, or a
// line of -1 for blanks and line ends, which a line does not print as text of theirs.
// Built by the rule of the line layout (a blank between two runs prints as a blank,
// none at either end of a line), and held against what the layout draws.
struct Placed
{
    int line = -1;
    int at = 0;
};
QVector<Placed> PlaceBody(const QStringList &printed, QString *error)
{
    const QVector<QString> &body = Printing::BodyTextWords;
    QVector<Placed> placed(body.size());
    QStringList lines{QString()};
    int pending = 0;
    for (qsizetype j = 1; j < body.size(); ++j) {
        const QString &t = body[j];
        if (Printing::IsLineBreak(t)) {
            if (j + 1 < body.size())
                lines << QString();
            pending = 0;
        } else if (t == QStringLiteral(" ")) {
            pending += lines.last().isEmpty() ? 0 : 1;
        } else {
            lines.last() += QString(pending, QLatin1Char(' '));
            pending = 0;
            placed[j] = {int(lines.size() - 1), int(lines.last().size())};
            lines.last() += t;
        }
    }
    if (lines != printed)
        *error = QStringLiteral("the layout printed [%1], not [%2]").arg(printed.join('|'), lines.join('|'));
    return placed;
}

// Checks every insertion of a build against the way a typist spaces the token, on the
// printed lines: a word stands apart from everything but the marks typed against it,
// a closing mark is glued to what it follows, an opening one to what follows it, an
// inserted blank adds nothing, and no blank is doubled where the passage has one.
// Returns what is wrong, or nothing.
QString CheckInsertions(const ClozeDataClass &p, const QList<Insertion> &insertions)
{
    const QVector<QString> &body = Printing::BodyTextWords;
    const QStringList printed = PrintedLines();
    QString error;
    const QVector<Placed> placed = PlaceBody(printed, &error);
    if (!error.isEmpty())
        return error;
    QHash<qsizetype, QString> inserted;
    for (const Insertion &ins : insertions)
        inserted.insert(ins.after, ins.token);
    const auto charAt = [&](const Placed &pl, int at) {
        const QString &line = printed[pl.line];
        return at >= 0 && at < line.size() ? line[at] : QChar(); // a null character: the line's end
    };
    const auto opens = [&](const Placed &pl, int at) { // a straight quote that opens
        const QChar before = charAt(pl, at - 1);
        return before.isNull() || before.isSpace() || IsOpeningMark(before);
    };
    // Whether the passage's next token after token i, past its blanks, is a straight
    // quote that opens a quotation where the passage has it: at the passage's start,
    // or after white space, a line end or an opening mark.
    const qsizetype upper = p.Words.size() - 1;
    const auto nextOpensQuote = [&](qsizetype i) {
        qsizetype k = i + 1;
        while (k <= upper && IsBlanks(Plain(p, k)))
            ++k;
        if (k > upper || Plain(p, k).size() != 1 || !IsStraightQuote(Plain(p, k)[0]))
            return false;
        const QString typedBefore = Plain(p, k - 1);
        return k == 1 || typedBefore.trimmed().isEmpty() || (typedBefore.size() == 1 && IsOpeningMark(typedBefore[0]));
    };

    qsizetype j = 1;
    const auto skipBlanks = [&]() {
        int n = 0;
        while (j < body.size() && body[j] == QStringLiteral(" "))
            ++j, ++n;
        return n;
    };
    for (qsizetype i = 1; i <= upper; ++i) {
        const QString t = Plain(p, i);
        if (IsBlanks(t))
            continue;
        skipBlanks();
        if (j >= body.size() || body[j] != t)
            return QStringLiteral("passage token %1 \"%2\" missing").arg(i).arg(t);
        ++j;
        if (!inserted.contains(i))
            continue;
        const QString ins = inserted.value(i);
        const QString what =
            QStringLiteral("\"%1\" after token %2 \"%3\" in [%4]").arg(ins).arg(i).arg(t, printed.join('|'));
        // The passage's blanks between token i and the next token, and the body's.
        int passageBlanks = 0;
        for (qsizetype k = i + 1; k <= upper && IsBlanks(Plain(p, k)); ++k)
            passageBlanks += int(Plain(p, k).size());
        int before = skipBlanks(), after = 0;
        if (!ins.trimmed().isEmpty() || ins.contains(QLatin1Char('\n'))) {
            if (j >= body.size() || body[j] != ins)
                return QStringLiteral("not inserted: ") + what;
            const qsizetype k = j++;
            after = skipBlanks();
            if (std::max(before, after) > std::max(passageBlanks, 1))
                return QStringLiteral("blank doubled: ") + what;
            if (placed[k].line < 0)
                continue; // a line end
            const Placed pl = placed[k];
            const QChar left = charAt(pl, pl.at - 1), right = charAt(pl, pl.at + int(ins.size()));
            const QChar c = ins.size() == 1 ? ins[0] : QChar();
            // A straight quote of the passage right after the insertion that opens a
            // quotation there belongs to what follows it, as an opening mark does.
            const bool rightOpens = IsStraightQuote(right) && nextOpensQuote(i);
            if (IsClosingMark(c)) {
                if (left == QLatin1Char(' '))
                    return QStringLiteral("blank before a closing mark: ") + what;
                if (right.isLetterOrNumber() || IsOpeningMark(right) || rightOpens)
                    return QStringLiteral("closing mark glued to what follows it: ") + what;
            } else if (IsOpeningMark(c)) {
                if (right == QLatin1Char(' '))
                    return QStringLiteral("blank after an opening mark: ") + what;
                if (!left.isNull() && !left.isSpace() && !IsOpeningMark(left)
                    && !(IsStraightQuote(left) && opens(pl, pl.at - 1)))
                    return QStringLiteral("opening mark glued to what it follows: ") + what;
            } else if (IsStraightQuote(c)) {
                if (left == QLatin1Char(' ') && right == QLatin1Char(' '))
                    return QStringLiteral("quote standing alone: ") + what;
                if (left.isLetterOrNumber() && right.isLetterOrNumber())
                    return QStringLiteral("quote glued on both sides: ") + what;
            } else {
                const bool leftApart = left.isNull() || left.isSpace() || IsOpeningMark(left)
                                       || (IsStraightQuote(left) && opens(pl, pl.at - 1));
                const bool rightApart = right.isNull() || right.isSpace() || IsClosingMark(right)
                                        || (IsStraightQuote(right) && !rightOpens);
                if (!leftApart)
                    return QStringLiteral("word glued to what it follows: ") + what;
                if (!rightApart)
                    return QStringLiteral("word glued to what follows it: ") + what;
            }
        } else if (before != passageBlanks) {
            return QStringLiteral("inserted white space printed: ") + what;
        }
    }
    skipBlanks();
    if (j != body.size())
        return QStringLiteral("more in the body than the passage and its insertions: ") + printed.join('|');
    return QString();
}

// Passages for Nonsense Words: the ones that printed words glued to marks, and the
// edges (a line end first and last, a doubled blank, quotes of every kind).
QStringList NonsensePassages()
{
    return {
        QStringLiteral("He said: \"Go (now), please.\" Then they left."),
        QStringLiteral("one two three four five six seven eight.\nnine ten."),
        QStringLiteral("One morning she found some grains of wheat in the yard."),
        QStringLiteral("She knew it all her life.\nIn '84 she left."),
        QStringLiteral("\nA line end first, a  doubled blank, [brackets] and \u201ccurly\u201d quotes.\n"),
        QStringLiteral("'Fine,' she said. \"Fine!\" (\"Quite.\")"),
        QStringLiteral("The Knight replied:\n\"No, you do not understand,\" the Knight said.\n'(Four.)' said Mike."),
    };
}

} // namespace

class TestPrintingSpacing : public QObject
{
    Q_OBJECT

    bool m_havePdftotext = false;

    std::shared_ptr<ClozeDataClass> SamplePassage(int row)
    {
        const Sample s = Samples().at(row);
        return Passage(s.text, s.gaps);
    }

private slots:
    void initTestCase() { m_havePdftotext = HaveTool(QStringLiteral("pdftotext")); }

    void init()
    {
        ResetFormats();
        Globals::PrintData->TitleText.clear();
        Globals::PrintData->AuthorText.clear();
        Globals::PrintData->InstructionText = kBegin;
        Globals::PrintData->SecTitleText = kEnd;
        Printing::NthWord = 5;
    }

    // Every passage in every style that keeps the passage's order prints as the
    // passage reads, its gaps in place of their words.
    void printsAsTyped_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("style");
        const QList<Sample> samples = Samples();
        for (int r = 0; r < samples.size(); ++r)
            for (int s : kInOrder)
                QTest::newRow(qPrintable(QStringLiteral("%1, style %2").arg(QLatin1String(samples[r].name)).arg(s)))
                    << r << s;
    }
    void printsAsTyped()
    {
        QFETCH(int, row);
        QFETCH(int, style);
        if (!m_havePdftotext)
            QSKIP("poppler-utils (pdftotext) is not installed");
        const auto p = SamplePassage(row);
        QString error;
        const QString printed = PrintedBody(*p, style, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(Collapse(printed), Collapse(ExpectedText(*p, style)));
    }

    // Jumble shuffles whole lines: the printed words are the passage's words, glued
    // and parted as the passage has them, in any order.
    void jumbleKeepsTheWords_data()
    {
        QTest::addColumn<int>("row");
        const QList<Sample> samples = Samples();
        for (int r = 0; r < samples.size(); ++r)
            QTest::newRow(samples[r].name) << r;
    }
    void jumbleKeepsTheWords()
    {
        QFETCH(int, row);
        if (!m_havePdftotext)
            QSKIP("poppler-utils (pdftotext) is not installed");
        const auto p = SamplePassage(row);
        // Narrow lines, so that every passage is cut into several.
        Globals::TextSize[2] = 30;
        QString error;
        const QString printed = PrintedBody(*p, 6, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList got = Collapse(printed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList want = Collapse(ExpectedText(*p, 6)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(Printing::RandomLines.size() >= 3); // two lines or more, and the marker
        got.sort();
        want.sort();
        QCOMPARE(got, want);
    }

    // Punctuation leaves the words alone, one blank between two words on a line:
    // words that punctuation kept apart are not glued, and no word is split.
    void punctuationPartsTheWords_data() { jumbleKeepsTheWords_data(); }
    void punctuationPartsTheWords()
    {
        QFETCH(int, row);
        if (!m_havePdftotext)
            QSKIP("poppler-utils (pdftotext) is not installed");
        const auto p = SamplePassage(row);
        QString error;
        const QString printed = PrintedBody(*p, 8, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList words;
        for (qsizetype i = 1; i < p->Words.size(); ++i)
            if (Globals::IsWord(p->Words[i]))
                words << Globals::TabsAsBlanks(p->Words[i]);
        QCOMPARE(Collapse(printed), Collapse(words.join(QLatin1Char(' '))));
    }

    // Nonsense Words puts a passage token in now and then, spaced as if the teacher had
    // typed it there. One insertion at a time, each made by a seed whose build inserts
    // that token after that point of the passage and nowhere else.
    void nonsenseInsertionAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("at");       // the passage up to the token the insertion follows
        QTest::addColumn<QString>("inserted"); // a token of the passage
        QTest::addColumn<QString>("printed");  // the body's lines, joined by line ends
        const QString said = QStringLiteral("He said: \"Go (now), please.\" Then they left.");
        const QString count = QStringLiteral("one two three four five six seven eight.\nnine ten.");
        const QString wheat = QStringLiteral("She found some grains of wheat.");
        const QString curly = QStringLiteral("\u201cHurry up,\u201d said Anna.");
        const QString quoted = QStringLiteral("She said \"yes\".\nThen she left.");
        const auto row = [](const char *name, const QString &text, const QString &at, const QString &inserted,
                            const QString &printed) { QTest::newRow(name) << text << at << inserted << printed; };
        // Words.
        row("word between a full stop and a closing quote", said, "He said: \"Go (now), please.", "Then",
            "He said: \"Go (now), please. Then\" Then they left.");
        row("word after a closing quote", said, "He said: \"Go (now), please.\"", "Go",
            "He said: \"Go (now), please.\" Go Then they left.");
        row("word after an opening quote", said, "He said: \"", "Then",
            "He said: \"Then Go (now), please.\" Then they left.");
        row("word after an opening bracket", said, "He said: \"Go (", "please",
            "He said: \"Go (please now), please.\" Then they left.");
        row("word before a closing bracket", said, "He said: \"Go (now", "Go",
            "He said: \"Go (now Go), please.\" Then they left.");
        row("word before a colon", said, "He said", "they", "He said they: \"Go (now), please.\" Then they left.");
        row("word after a full stop at a line end", count, "one two three four five six seven eight.", "two",
            "one two three four five six seven eight. two\nnine ten.");
        row("word after a line end", count, "one two three four five six seven eight.\n", "two",
            "one two three four five six seven eight.\ntwo nine ten.");
        row("word after the first token", said, "He", "Then", "He Then said: \"Go (now), please.\" Then they left.");
        row("word at the end", said, said, "Go", "He said: \"Go (now), please.\" Then they left. Go");
        row("word beside a doubled blank", "cat  sat on the mat.", "cat", "on", "cat on  sat on the mat.");
        row("word with an apostrophe after a full stop", "She knew it all her life.\nIn '84 she left.",
            "She knew it all her life.", "'84", "She knew it all her life. '84\nIn '84 she left.");
        // Closing marks.
        row("full stop after a word", wheat, "She found some grains", ".", "She found some grains. of wheat.");
        row("closing bracket after a word", said, "He said: \"Go", ")",
            "He said: \"Go) (now), please.\" Then they left.");
        row("comma before a word it was not typed against", "It cost 3.50 euros, or less.", "It cost 3.", ",",
            "It cost 3., 50 euros, or less.");
        row("full stop beside a doubled blank", "cat  sat on the mat.", "cat", ".", "cat.  sat on the mat.");
        row("full stop after a line end", count, "one two three four five six seven eight.\n", ".",
            "one two three four five six seven eight.\n. nine ten.");
        // Opening marks.
        row("opening bracket after a word", said, "He said: \"Go (now), please.\" Then", "(",
            "He said: \"Go (now), please.\" Then (they left.");
        row("opening bracket at the end", said, said, "(", "He said: \"Go (now), please.\" Then they left. (");
        row("opening curly quote after a word", curly, "\u201cHurry up,\u201d said", "\u201c",
            "\u201cHurry up,\u201d said \u201cAnna.");
        // Straight quotes close after a word or a closing mark and open elsewhere.
        row("straight quote after a word", said, "He said: \"Go (now), please.\" Then they", "\"",
            "He said: \"Go (now), please.\" Then they\" left.");
        row("straight quote after a line end", quoted, "She said \"yes\".\n", "\"",
            "She said \"yes\".\n\"Then she left.");
        // A straight quote of the passage keeps the part it plays there, whatever is
        // inserted beside it: one that begins a line opens.
        const QString dialogue = QStringLiteral("The Knight replied:\n\"No, you do not understand.\"");
        // A single straight quote is a token of its own only where a mark follows it.
        const QString single = QStringLiteral("Then Mike said:\n'(Four, five.)' And he left.");
        row("word before a double quote that begins a line", dialogue, "The Knight replied:\n", "replied",
            "The Knight replied:\nreplied \"No, you do not understand.\"");
        row("word before a single quote that begins a line", single, "Then Mike said:\n", "Mike",
            "Then Mike said:\nMike '(Four, five.)' And he left.");
        row("full stop before a double quote that begins a line", dialogue, "The Knight replied:\n", ".",
            "The Knight replied:\n. \"No, you do not understand.\"");
        row("comma before a single quote that begins a line", single, "Then Mike said:\n", ",",
            "Then Mike said:\n, '(Four, five.)' And he left.");
        row("opening quote after an inserted line end", quoted, "She said", "\n",
            "She said\n\"yes\".\nThen she left.");
        row("closing quote after an inserted line end", quoted, "She said \"yes", "\n",
            "She said \"yes\n\".\nThen she left.");
        // White space and line ends.
        row("blank", wheat, "She found", " ", wheat);
        row("line end", count, "one two", "\n", "one two\nthree four five six seven eight.\nnine ten.");
    }
    void nonsenseInsertionAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, at);
        QFETCH(QString, inserted);
        QFETCH(QString, printed);
        const auto p = Passage(text);
        qsizetype after = 0;
        QString prefix;
        while (prefix.size() < at.size() && after + 1 < p->Words.size())
            prefix += p->Words[++after];
        QCOMPARE(prefix, at);
        quint64 seed = 0;
        for (quint64 s = 1; s <= 2000000 && seed == 0; ++s) {
            const QList<Insertion> ins = Insertions(*p, s, [&](const QList<Insertion> &so) {
                return so.size() > 1 || (so.size() == 1 && (so[0].after != after || so[0].token != inserted));
            });
            if (ins.size() == 1 && ins[0].after == after && ins[0].token == inserted)
                seed = s;
        }
        QVERIFY2(seed != 0, "no seed inserts that token there alone");
        BuildNonsense(*p, seed);
        QCOMPARE(PrintedLines().join(QLatin1Char('\n')), printed);
    }

    // Every insertion of many builds, over the passages above and the table's, is
    // spaced as typed, and the passage's own tokens stay in order.
    void nonsenseInsertionsSpacedAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        const QStringList nonsense = NonsensePassages();
        for (int r = 0; r < nonsense.size(); ++r)
            QTest::newRow(qPrintable(QStringLiteral("passage %1").arg(r + 1))) << nonsense[r];
        for (const Sample &s : Samples())
            QTest::newRow(s.name) << s.text;
    }
    void nonsenseInsertionsSpacedAsTyped()
    {
        QFETCH(QString, text);
        const auto p = Passage(text);
        int inserted = 0;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            const QList<Insertion> insertions = Insertions(*p, seed, [](const QList<Insertion> &) { return false; });
            BuildNonsense(*p, seed);
            const QString error = CheckInsertions(*p, insertions);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(error)));
            inserted += int(insertions.size());
        }
        QVERIFY(inserted > 20);
    }

    // A line end takes no room: a line that fills the width right before it ends
    // there, and the next line starts with the token after the line end.
    void lineEndAfterAFullLine()
    {
        Printing::BodyTextWords = {QString(), "The", " ", "train", " ", "left", ".", "\n", "Then", " ", "it", "\n", "rained"};
        PrintGraphics g(QSizeF(612, 792));
        Calls calls;
        g.SetRecorder(&calls);
        Printing::CalcDrawRatio(&g);
        Printing::SetTextFormat(g, 2);
        // Where the first line ends when it has room to spare.
        int64_t index = 1;
        Printing::DrawLine(g, 40, 100, 1000, index);
        QCOMPARE(index, int64_t(8));
        double end = 0;
        for (const auto &c : calls)
            if (!c.text.trimmed().isEmpty())
                end = std::max(end, c.p1.x() + g.TextWidth(c.text));
        const int64_t full = int64_t(std::ceil(end)) - 40;
        // Exactly that wide: the line still ends after its line end.
        calls.clear();
        index = 1;
        Printing::DrawLine(g, 40, 100, full, index);
        QCOMPARE(index, int64_t(8));
        for (const auto &c : calls)
            QVERIFY2(c.p1.x() + g.TextWidth(c.text) <= 40 + full + 1e-6 || c.text.trimmed().isEmpty(), qPrintable(c.text));
        // The Jumble line builder the same.
        QString line;
        index = 1;
        Printing::CreateLine(g, int64_t(std::trunc(g.TextWidth(QStringLiteral("The train left.")))), index, line);
        QCOMPARE(index, int64_t(8));
        QCOMPARE(line, QStringLiteral("The train left."));
    }

    // Whole pages: lines of the passage that fill the body's width to within a blank,
    // each ending with a line end. Every body line follows the one before it by one
    // line step: no line of a paragraph is left empty.
    void noEmptyLineInAParagraph()
    {
        const QStringList pool = QStringLiteral("a an the hen cat farm wheat golden little planted herself everyone "
                                                "wanted bread, sun. yard! I: M W ii")
                                     .split(QLatin1Char(' '));
        PrintGraphics measure(QSizeF(612, 792));
        Printing::CalcDrawRatio(&measure);
        Printing::SetTextFormat(measure, 2);
        const double usable = 612 - 2 * 40;
        QRandomGenerator rng(7);
        QString text;
        int lines = 0;
        while (lines < 30) {
            QString line;
            while (measure.TextWidth(line) < usable - 3.0)
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + pool[qsizetype(rng.bounded(int(pool.size())))];
            if (measure.TextWidth(line) > usable - 0.5)
                continue;
            text += line + QLatin1Char('\n');
            ++lines;
        }
        const auto p = Passage(text);
        for (int style : {1, 3, 12}) {
            Calls calls;
            PrintGraphics g(QSizeF(612, 792));
            g.SetRecorder(&calls);
            Printing::StyleCode = style;
            Printing::BuildClozeForPrint(g, *p);
            QCOMPARE(Printing::PrintCloze(g), Printing::PrintResult::Printed);
            QMap<int, QList<double>> baselines; // page -> body baselines, in order
            for (const auto &c : calls)
                if (c.kind == PrintDrawCall::Text && c.size == 12.0 && c.p1.y() > 60 && !c.text.trimmed().isEmpty()
                    && (baselines[c.page].isEmpty() || baselines[c.page].last() != c.p1.y()))
                    baselines[c.page] << c.p1.y();
            const double step = Printing::LineHeight * Printing::LineSpacing;
            int printed = 0;
            for (const QList<double> &ys : baselines) {
                printed += int(ys.size());
                for (int i = 1; i < ys.size(); ++i)
                    QVERIFY2(ys[i] - ys[i - 1] < step + 1.0,
                             qPrintable(QStringLiteral("style %1: an empty line between %2 and %3")
                                            .arg(style)
                                            .arg(ys[i - 1])
                                            .arg(ys[i])));
            }
            QVERIFY(printed >= 30);
        }
    }

    // A word wider than a whole line breaks where the line is full, like any run too
    // long for a line: nothing is drawn past the right margin or over a picture, and
    // the pieces, read in order, are the word.
    void longWordsStayWithinTheMargin_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        const QString compound = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapit\u00e4nsm\u00fctze");
        const QString endless = QString(400, QLatin1Char('m'));
        QTest::newRow("400 letters, Style One") << 0 << 12 << 0 << endless + QStringLiteral(" and more.");
        QTest::newRow("400 letters, Solution") << 12 << 12 << 0 << QStringLiteral("A ") + endless + QStringLiteral(".");
        QTest::newRow("compound at 72 points, Rewrite") << 5 << 72 << 0 << QStringLiteral("Die ") + compound + QStringLiteral(" ist blau.");
        QTest::newRow("compound underlined, Alternate Words") << 9 << 72 << 0 << QStringLiteral("Die ") + compound + QStringLiteral(" ist blau.");
        QTest::newRow("compound beside a right picture") << 5 << 48 << 2 << QStringLiteral("Die ") + compound + QStringLiteral(" ist blau.");
        QTest::newRow("compound beside a left picture") << 5 << 48 << 1 << QStringLiteral("Die ") + compound + QStringLiteral(" ist blau.");
        QTest::newRow("compound in Jumble") << 6 << 72 << 0 << QStringLiteral("Die ") + compound + QStringLiteral(" ist blau.");
    }
    void longWordsStayWithinTheMargin()
    {
        QFETCH(int, style);
        QFETCH(int, size);
        QFETCH(int, layout);
        QFETCH(QString, text);
        Globals::TextSize[2] = size;
        Printing::DrawLayoutCode = layout;
        QImage picture(40, 32, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        Printing::LeftImage = Printing::RightImage = picture;
        // Alternate Words prints its gap, the long word, underlined.
        const auto p = Passage(text, style == 9 ? QStringList{text.split(QLatin1Char(' ')).at(1)} : QStringList());

        Calls calls;
        PrintGraphics g(QSizeF(612, 792));
        g.SetRecorder(&calls);
        Printing::StyleCode = style;
        Printing::BuildClozeForPrint(g, *p);
        QCOMPARE(Printing::PrintCloze(g), Printing::PrintResult::Printed);

        QRectF pictureRect;
        for (const auto &c : calls)
            if (c.kind == PrintDrawCall::Picture)
                pictureRect = pictureRect.isNull() ? c.rect : pictureRect.united(c.rect);
        PrintGraphics measure(QSizeF(612, 792));
        QString body;
        bool inBody = false;
        for (const auto &c : calls) {
            if (c.kind != PrintDrawCall::Text && c.kind != PrintDrawCall::WrappedText)
                continue;
            if (c.text == kBegin) {
                inBody = true;
                continue;
            }
            if (c.text == kEnd)
                inBody = false;
            if (!inBody || c.text.trimmed().isEmpty() || c.p1.y() == 20) // the page header
                continue;
            measure.TextFont = c.font;
            measure.TextSize = c.size;
            measure.Bold = c.bold;
            measure.Italic = c.italic;
            const double right = c.p1.x() + measure.TextWidth(c.text);
            const QString what = QStringLiteral("\"%1\" at %2 ends at %3").arg(c.text).arg(c.p1.x()).arg(right);
            QVERIFY2(right <= 612 - 40 + 1e-6, qPrintable(what));
            if (!pictureRect.isNull() && c.p1.y() >= pictureRect.top() && c.p1.y() < pictureRect.bottom())
                QVERIFY2(right <= pictureRect.left() + 1e-6 || c.p1.x() >= pictureRect.right() - 1e-6, qPrintable(what));
            body += c.text;
        }
        body.remove(QLatin1Char(' '));
        if (style == 6) {
            // Jumble: the lines in any order, so the pieces are looked for one by one.
            QVERIFY2(body.size() == QString(text).remove(QLatin1Char(' ')).size(), qPrintable(body));
        } else {
            QCOMPARE(body, QString(text).remove(QLatin1Char(' ')));
        }
    }

    // The page header is drawn the same on every page, as on the first, whatever the
    // page before it drew last (here a bold, italic secondary title ending a page).
    void headerSameOnEveryPage()
    {
        Globals::TextBold = {true, false, false};
        Globals::TextItalic = {true, false, false};
        Globals::PrintData->SecTitleText = QStringLiteral("Word List");
        int checked = 0, listFirst = 0;
        for (int lines = 40; lines <= 100; ++lines) {
            QString text;
            for (int l = 0; l < lines; ++l)
                text += QStringLiteral("line %1 of the passage\n").arg(l);
            const auto p = Passage(text, {QStringLiteral("passage")});
            Calls calls;
            PrintGraphics g(QSizeF(612, 792));
            g.SetRecorder(&calls);
            Printing::StyleCode = 1;
            Printing::BuildClozeForPrint(g, *p);
            QCOMPARE(Printing::PrintCloze(g), Printing::PrintResult::Printed);
            QList<PrintDrawCall> headers;
            for (const auto &c : calls)
                if (c.kind == PrintDrawCall::Text && (c.text == QStringLiteral("Name:") || c.text == QStringLiteral("Worksheet 2")))
                    headers << c;
            QVERIFY(headers.size() >= 4);
            // Pages whose first text under the header is the secondary title.
            for (int page = 1; page <= headers.last().page; ++page) {
                for (const auto &c : calls) {
                    if (c.page == page && (c.kind == PrintDrawCall::Text || c.kind == PrintDrawCall::WrappedText)
                        && c.p1.y() > 30 && !c.text.trimmed().isEmpty()) {
                        listFirst += c.text == QStringLiteral("Word List") ? 1 : 0;
                        break;
                    }
                }
            }
            for (const auto &h : headers) {
                const QString what = QStringLiteral("%1 lines, page %2: %3").arg(lines).arg(h.page + 1).arg(h.text);
                QVERIFY2(h.bold == headers.first().bold && h.italic == headers.first().italic
                             && h.underline == headers.first().underline && h.size == 14.0
                             && h.font == Globals::TextFont[2],
                         qPrintable(what));
                QVERIFY2(!h.bold && !h.italic, qPrintable(what));
            }
            checked += int(headers.size());
        }
        QVERIFY(checked > 100);
        QVERIFY(listFirst > 0);
    }
};

QTEST_MAIN(TestPrintingSpacing)
#include "test_printing_spacing.moc"
