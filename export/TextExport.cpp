/*
 * Writes a passage's plain-text exports. The answers and the word list both take the gap words
 * from GapWords::InPassageOrder. The list sorts them regardless of case and accents, then lays
 * them four to a row in columns padded by grapheme count. TextFile chooses the writers by kind and
 * returns UTF-8.
 */
#include "export/TextExport.h"

#include "export/GapWords.h"

#include "core/Globals.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace TextExport {

namespace {

const QChar kLineEnd(u'\n');
constexpr int kColumnWidth = 20;
constexpr int kWordsPerRow = 4;

QString HeadingLine(const QString &title)
{
    return QString(31, QLatin1Char(' ')) + title;
}

qsizetype CharacterCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Counts the boundaries after position 0, since toNextBoundary gives -1 at the end. Decomposed
    // "élan" is five code units with breaks at 2, 3, 4 and 5, so it counts 4.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Letter case and accents set aside: "Élan" and "elan" compare alike.
QString SortKey(const QString &word)
{
    // Decomposing splits "É" into "E" and a combining acute, which the loop drops, so after case
    // folding "Élan" keys as "elan".
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    }
    return key.toCaseFolded();
}

bool WordListLess(const QString &a, const QString &b)
{
    const int byKey = SortKey(a).compare(SortKey(b));
    if (byKey != 0)
        return byKey < 0;
    // Words that are alike by key fall back to code-unit order, so their order is fixed: "elan"
    // (U+0065) comes before "Élan" (U+00C9).
    return a < b;
}

QString WordListBlock(const QStringList &words)
{
    QString out;
    out += kLineEnd;
    out += kLineEnd;
    out += HeadingLine(QStringLiteral("Word List"));
    out += kLineEnd;
    out += kLineEnd;
    out += kLineEnd;
    int column = 1;
    for (const QString &word : words) {
        // With six words, the fourth ends the first row with a line end; the fifth and sixth are
        // padded, and the block ends without a line end.
        if (column == kWordsPerRow) {
            out += word;
            out += kLineEnd;
            column = 1;
        } else {
            out += PadSpaces(word);
            ++column;
        }
    }
    return out;
}

} // namespace

QString KindPassage() { return QStringLiteral("Passage"); }
QString KindPassageAndWordList() { return QStringLiteral("Passage and Word List"); }
QString KindAnswers() { return QStringLiteral("Answers"); }

QString BuildPassageExport(const ClozeDataClass &passage)
{
    QString out;
    // Slot 0 is unused. Clamping to the array means a count beyond EditedWords, or an empty array
    // (bound -1), reads nothing outside it.
    const int64_t last = std::min<int64_t>(passage.TotalWordCount, passage.EditedWords.size() - 1);
    for (int64_t i = 1; i <= last; ++i)
        out += Globals::TabsAsBlanks(passage.EditedWords.at(qsizetype(i)));
    return out;
}

QString BuildAnswersExport(const ClozeDataClass &passage)
{
    QString out;
    out += kLineEnd;
    out += HeadingLine(QStringLiteral("Cloze Answers"));
    out += kLineEnd;
    out += kLineEnd;
    out += kLineEnd;
    int64_t n = 0;
    for (const QString &word : GapWords::InPassageOrder(passage)) {
        ++n;
        out += QLatin1Char('{') + QString::number(n) + QStringLiteral("} ") + word + kLineEnd;
    }
    return out;
}

QString BuildWordListExport(const ClozeDataClass &passage)
{
    QStringList words = GapWords::InPassageOrder(passage);
    std::stable_sort(words.begin(), words.end(), WordListLess);
    return WordListBlock(words);
}

QString BuildWordListExport1(const ClozeDataClass &passage)
{
    return WordListBlock(GapWords::InPassageOrder(passage));
}

QString PadSpaces(const QString &word)
{
    const qsizetype length = CharacterCount(word);
    // Always at least one blank: a 5-character word gets 15, and a 25-character word gets 1.
    return word + QString(std::max<qsizetype>(kColumnWidth - length, 1), QLatin1Char(' '));
}

QByteArray TextFile(const QString &kind, const ClozeDataClass &passage)
{
    const auto is = [&kind](const QString &k) { return kind.compare(k, Qt::CaseInsensitive) == 0; };
    if (is(KindAnswers()))
        return BuildAnswersExport(passage).toUtf8();
    if (is(KindPassage()))
        return BuildPassageExport(passage).toUtf8();
    if (is(KindPassageAndWordList()))
        return (BuildPassageExport(passage) + BuildWordListExport(passage)).toUtf8();
    return QByteArray();
}

} // namespace TextExport
