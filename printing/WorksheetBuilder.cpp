// The worksheet builder: from the passage and its gaps to the printable body tokens,
// the word list and the spacing flags of the chosen worksheet style. Also the gap
// formats, the letter scrambling and the readability copy of the passage.

#include "printing/Printing.h"
#include "printing/PrintingInternal.h"

#include "core/ClozeOps.h"
#include "core/Globals.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Printing {

namespace {

const QString kUnderscores = ClozeOps::MissingWordLine();

// Puts elements from..to of a list into a uniformly random order.
void ShuffleRange(QVector<QString> &list, qsizetype from, qsizetype to)
{
    for (qsizetype i = to; i > from; --i) {
        const qsizetype j = qsizetype(RandomRange(from, i));
        if (j != i)
            list[i].swap(list[j]);
    }
}

QString Folded(const QString &s)
{
    return s.toCaseFolded();
}

// A token that prints as a word: not a separator, not a line break, not blanks.
bool IsPrintedWord(const QString &token)
{
    return !token.isEmpty() && Globals::IsWord(token) && !IsLineBreak(token) && !IsBlank(token);
}

// A gap text without the blank that each gap format puts before and after it: a gap
// takes the spacing of the word it stands for, from the passage.
QString WithoutOuterBlanks(const QString &gapText)
{
    qsizetype from = 0, to = gapText.size();
    if (to > 0 && gapText.at(0) == QLatin1Char(' '))
        ++from;
    if (to > from && gapText.at(to - 1) == QLatin1Char(' '))
        --to;
    return gapText.mid(from, to - from);
}

void AppendNonEmpty(const QString &token)
{
    if (!token.isEmpty())
        BodyTextWords.append(token);
}

// Puts a token of blanks into the body as that many tokens of one blank each. Every
// blank of the body is a token of one blank (kBlank), those that the styles add too,
// and the line layout relies on it: it gives every blank token the width of one blank,
// and a line may wrap at any of them.
void AppendBlanks(const QString &blanks, QVector<QString> &out = BodyTextWords)
{
    for (qsizetype k = 0; k < blanks.size(); ++k)
        out.append(kBlank);
}

// The passage's token k as the worksheet prints it: a tab inside a word kept from an
// older version as a blank; nothing past the passage's end.
QString PlainToken(const ClozeDataClass &passage, int64_t k)
{
    return Globals::TabsAsBlanks(At(passage.Words, k));
}

// Whether a style prints the tokens that are no gaps as shown (the passage's
// EditedWords, or the readability copy's) or as typed (its Words). The two agree but
// in a damaged document.
bool PrintsShown(BodyForm body)
{
    return body == BodyForm::GapFormats || body == BodyForm::ScrambledGaps || body == BodyForm::Shown;
}

// ---- Nonsense Words insertions --------------------------------------------------------

// The part a token plays in the spacing of typed text.
enum class Role {
    Space,   // white space alone (blanks, an en or em space): it parts what stands beside it
    LineEnd, // a line end: what follows begins a line
    Opening, // an opening bracket or quote: glued to what follows it
    Closing, // a closing bracket or quote, or trailing punctuation: glued to what precedes it
    Word     // anything else, a mark that stands apart included (a dash, a guillemet)
};

bool IsOpeningMark(const QString &token)
{
    if (token.size() != 1)
        return false;
    switch (token.at(0).unicode()) {
    case u'(': case u'[': case u'{': case 0x3008: // brackets
    case 0x201C: case 0x201E: case 0x2018:         // left and low double quotes, left single quote
    case 0x00BF: case 0x00A1:                      // inverted question and exclamation marks
        return true;
    default:
        return false;
    }
}

bool IsClosingMark(const QString &token)
{
    if (Globals::IsTrailingPunctuation(token))
        return true;
    return token.size() == 1 && (token.at(0) == u']' || token.at(0) == u'}' || token.at(0) == QChar(0x3009));
}

// The part a token plays, typed after a token that plays `before`. A straight quote
// closes a quotation when it is typed right after a word or a closing mark, and opens
// one anywhere else. Guillemets are words here: French sets them apart with blanks.
Role RoleOf(const QString &token, Role before)
{
    if (IsLineBreak(token))
        return Role::LineEnd;
    if (Globals::IsWhiteSpaceOnly(token))
        return Role::Space;
    if (IsOpeningMark(token))
        return Role::Opening;
    if (IsClosingMark(token))
        return Role::Closing;
    if (Globals::IsStraightQuote(token))
        return before == Role::Word || before == Role::Closing ? Role::Closing : Role::Opening;
    return Role::Word;
}

// What the passage's token k is where it stands. A straight quote is judged by the
// token before it; a straight quote there counts as a closing one (."' ends two
// quotations), so that the look back is one token, however many quotes stand in a row.
Role RoleAt(const ClozeDataClass &passage, int64_t k)
{
    const QString token = PlainToken(passage, k);
    if (!Globals::IsStraightQuote(token))
        return RoleOf(token, Role::Word);
    if (k <= 1)
        return Role::Opening;
    const QString previous = PlainToken(passage, k - 1);
    return RoleOf(token, Globals::IsStraightQuote(previous) ? Role::Closing : RoleOf(previous, Role::Word));
}

// Puts a Nonsense Words insertion, `token`, into the body after the passage's token i
// (already in it), together with the passage's blanks that follow token i, up to its
// next token or its last (n). Returns the index of the last passage token placed: i,
// or the last of those blanks.
//
// The insertion stands as if the teacher had typed it right after token i:
// - A word has a blank before it, unless it follows an opening bracket or quote, a
//   line end or other white space; and a blank after it, unless a closing mark, a
//   line end or white space follows, or the passage ends.
// - A closing mark (trailing punctuation, a closing bracket or quote) is glued to
//   token i, and parted by a blank from a word or opening mark that the passage glues
//   to token i.
// - An opening bracket or quote belongs to what follows it: it stands after the
//   passage's blanks, or after a blank of its own where the passage has none and
//   token i is a word or a closing mark, and is glued to the next token.
// - An inserted straight quote closes when it follows a word or a closing mark, and
//   opens anywhere else (after a line end, an opening mark or white space). A straight
//   quote of the passage beside the insertion keeps the part it plays in the passage.
// - After a line end the insertion begins the next line: the passage's blanks that
//   indent that line stay before it, where a line leaves blanks out.
// - Inserted white space (a blank, a tab, an en space) prints nothing; an inserted line
//   end is a line end. Nothing follows an insertion after the passage's last token.
// A blank is added only where the passage has none, so no blank is ever doubled. The
// token is never the passage's first: an insertion always follows a passage token.
int64_t AppendInserted(const QString &token, const ClozeDataClass &passage, int64_t i, int64_t n)
{
    int64_t next = i + 1;
    while (next <= n && IsBlank(PlainToken(passage, next)))
        ++next;
    const auto passageBlanks = [&]() {
        for (int64_t k = i + 1; k < next; ++k)
            AppendBlanks(PlainToken(passage, k));
    };
    const Role before = RoleAt(passage, i);
    const Role kind = RoleOf(token, before);
    // The passage's next token keeps the part it plays in the passage: a straight quote
    // that opens a line's quotation there still opens it after the insertion.
    const Role after = next <= n ? RoleAt(passage, next) : Role::LineEnd;
    const bool spaced = next > i + 1;
    const bool apart = before == Role::Word || before == Role::Closing;
    const bool blanksFirst = kind == Role::Opening || before == Role::LineEnd;

    if (blanksFirst)
        passageBlanks();
    if (apart && (kind == Role::Word || (kind == Role::Opening && !spaced)))
        BodyTextWords.append(kBlank);
    if (kind != Role::Space)
        BodyTextWords.append(token);
    if ((kind == Role::Word || kind == Role::Closing) && (blanksFirst || !spaced)
        && (after == Role::Word || after == Role::Opening))
        BodyTextWords.append(kBlank);
    if (!blanksFirst)
        passageBlanks();
    return next - 1;
}

// The narrowest line the page renderer may give a body token: between the print
// run's margins, beside a picture where the layout puts one beside the text, and the
// width the Jumble lines are wrapped to.
double NarrowestBodyLine(const PrintGraphics &g, const StyleTraits &style)
{
    const double W = g.Width();
    const double m = kPrintMargin * DrawRatio;
    double narrowest = W - 2.0 * m;
    if (DrawLayoutCode == 1 || DrawLayoutCode == 2)
        narrowest = std::min(narrowest, W * 0.6 - m);
    if (style.shuffledLines)
        narrowest = std::min(narrowest, W - 3.0 * m);
    return narrowest;
}

// Appends a token that is wider than `narrowest` as pieces that each fit on such a
// line, cut between characters (never inside one or its accents). The pieces stand
// glued as one run, so the line layout breaks the word where a line is full, as it
// breaks any run too long for a line, and nothing is drawn past the margin. An
// underline mark goes with every piece, and counts in its width as it does when a
// line is fitted.
void AppendInPieces(PrintGraphics &g, const QString &token, double narrowest, QVector<QString> &out)
{
    const QString mark = IsUnderlineMarked(token) ? token.left(3) : QString();
    const QString text = token.mid(mark.size());
    const double room = narrowest - g.TextWidth(mark);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QVector<qsizetype> ends; // where the characters of the piece being filled end
    qsizetype start = 0;
    double width = 0.0;
    const auto flush = [&](qsizetype count) {
        // Measured whole, a piece may come out wider than its characters added up
        // (ligatures, shaping): it gives back characters until it fits, keeping one.
        while (count > 1 && g.TextWidth(mark + text.mid(start, ends[count - 1] - start)) > narrowest)
            --count;
        const qsizetype end = ends[count - 1];
        const QString piece = mark + text.mid(start, end - start);
        // Blanks alone (a word holding a long run of tabs, from an older version) go in
        // as single blanks, as every blank of the body does.
        if (IsBlank(piece))
            AppendBlanks(piece, out);
        else
            out.append(piece);
        start = end;
        ends.remove(0, count);
        width = 0.0;
        for (qsizetype k = 0, from = start; k < ends.size(); from = ends[k], ++k)
            width += g.TextWidth(text.mid(from, ends[k] - from));
    };
    for (qsizetype at = 0, next; (next = graphemes.toNextBoundary()) > 0; at = next) {
        const double w = g.TextWidth(text.mid(at, next - at));
        if (!ends.isEmpty() && width + w > room)
            flush(ends.size());
        ends.append(next);
        width += w;
    }
    while (!ends.isEmpty())
        flush(ends.size());
}

// Cuts every body token wider than the narrowest line into pieces (AppendInPieces).
// Most worksheets have none, and their body is left as it is.
//
// The tokens are measured in the body format at the print run's scale. The drawing
// context's text state, the draw ratio and the line height are put back as they were
// found: the build leaves the device as it got it (the Jumble lines and the print run
// set the formats they use themselves).
void CutWideTokens(PrintGraphics &g, const StyleTraits &style)
{
    const double savedRatio = DrawRatio, savedLineHeight = LineHeight;
    const QString savedFont = g.TextFont;
    const double savedSize = g.TextSize;
    const bool savedBold = g.Bold, savedItalic = g.Italic, savedUnderline = g.Underline;
    CalcDrawRatio(&g);
    SetTextFormat(g, 2);
    const double narrowest = NarrowestBodyLine(g, style);
    QVector<QString> cut;
    bool cutting = false;
    for (qsizetype i = 1; narrowest > 0.0 && i < BodyTextWords.size(); ++i) {
        const QString &token = BodyTextWords[i];
        const bool wide = token.size() > 1 && !IsLineBreak(token) && g.TextWidth(token) > narrowest;
        if (wide && !cutting) {
            cut = BodyTextWords.mid(0, i);
            cut.reserve(BodyTextWords.size() + 16);
            cutting = true;
        }
        if (wide)
            AppendInPieces(g, token, narrowest, cut);
        else if (cutting)
            cut.append(token);
    }
    if (cutting)
        BodyTextWords.swap(cut);
    DrawRatio = savedRatio;
    LineHeight = savedLineHeight;
    g.TextFont = savedFont;
    g.TextSize = savedSize;
    g.Bold = savedBold;
    g.Italic = savedItalic;
    g.Underline = savedUnderline;
}

} // namespace

// ---- gap formats and scrambling ------------------------------------------------------

QString BuildMissingWordFormat(const QString &shown, int64_t i, const ClozeDataClass &passage)
{
    const QString word = At(passage.Words, i);
    const QStringList letters = Graphemes(word);
    const QString first = letters.isEmpty() ? QString() : letters.first();
    const int count = int(letters.size());

    // The gap's number: the part of its marker before the first underscore.
    const qsizetype underscore = shown.indexOf(QLatin1Char('_'));
    const QString number = underscore < 0 ? shown : shown.left(underscore);

    switch (MissingWordDisplayOptions) {
    case 0:
        return Globals::numwords ? kBlank + shown + kBlank : kBlank + kUnderscores + kBlank;
    case 1:
        return kBlank + (Globals::numwords ? number : QString()) + first + kUnderscores + kBlank;
    case 2: {
        QString p;
        p.reserve(2 * count);
        for (int k = 1; k < count; ++k)
            p += QStringLiteral("_ ");
        p += QLatin1Char('_');
        return kBlank + (Globals::numwords ? number : QString()) + p + kBlank;
    }
    default:
        return QString();
    }
}

QString ScrambleLetters(const QString &word)
{
    // Letters are grapheme clusters, so accents and combined characters stay whole.
    QStringList letters = Graphemes(word);
    for (qsizetype i = letters.size() - 1; i > 0; --i) {
        const qsizetype j = qsizetype(RandomRange(0, i));
        if (j != i)
            letters.swapItemsAt(i, j);
    }
    return letters.join(QString());
}

// ---- readability copy ---------------------------------------------------------------

void ReadabilityGetCloze(const ClozeDataClass &source, ClozeDataClass &copy)
{
    if (&source == &copy)
        return;
    copy.Reset();
    copy.TotalWordCount = source.TotalWordCount;
    copy.RemovedWordCount = source.RemovedWordCount;
    copy.SelectedWordCount = source.SelectedWordCount;
    // The copy keeps the source's counts, so its arrays hold exactly that many entries
    // (an entry the source lacks is copied empty) and token and candidate indices name
    // the same tokens in both.
    const int64_t total = std::max<int64_t>(0, source.TotalWordCount);
    const int64_t removed = std::max<int64_t>(0, source.RemovedWordCount);
    copy.Words.reserve(qsizetype(total + 1));
    copy.EditedWords.reserve(qsizetype(total + 1));
    for (int64_t i = 1; i <= total; ++i)
        copy.Words.append(At(source.Words, i));
    for (int64_t i = 1; i <= total; ++i)
        copy.EditedWords.append(At(source.EditedWords, i));
    for (int64_t k = 1; k <= removed; ++k)
        copy.WordStatus.append(At(source.WordStatus, k));
    for (int64_t k = 1; k <= removed; ++k)
        copy.WordPositions.append(At(source.WordPositions, k));
    for (int64_t k = 1; k <= removed; ++k)
        copy.TaggedWords.append(At(source.TaggedWords, k));
}

void ReadabilityResetWords(ClozeDataClass &passage)
{
    const int64_t count = passage.RemovedWordCount;
    passage.SelectedWordCount = 0;
    for (int64_t k = 1; k <= count; ++k) {
        if (k < passage.WordStatus.size())
            passage.WordStatus[qsizetype(k)] = false;
        const int64_t p = At(passage.WordPositions, k);
        if (p >= 1 && p < passage.EditedWords.size() && p < passage.Words.size())
            passage.EditedWords[qsizetype(p)] = passage.Words[qsizetype(p)];
    }
}

void ReadabilityNthWord(int64_t n, ClozeDataClass &passage)
{
    ClozeOps::RemoveNthWord(passage, n);
}

// ---- worksheet builder ---------------------------------------------------------------

void BuildClozeForPrint(PrintGraphics &g, const ClozeDataClass &passage)
{
    const StyleTraits &style = Traits(StyleCode);

    // 1. Working state.
    StartRandom();
    QVector<QString> scrambled(1);

    // 2. Token source.
    const ClozeDataClass *source = &passage;
    if (style.readabilityCopy) {
        if (!Globals::ReadabilityClozeData)
            Globals::CreatePassageObjects();
        ClozeDataClass &copy = *Globals::ReadabilityClozeData;
        copy.Reset();
        ReadabilityGetCloze(passage, copy);
        ReadabilityResetWords(copy);
        ReadabilityNthWord(NthWord, copy);
        source = &copy;
    }
    const int64_t n = UBound1(source->EditedWords);
    const int64_t wordsUpper = UBound1(passage.Words);

    // 3.-4.
    BodyTextWords.clear();
    BodyTextWords.append(QString());
    LineSpacing = style.lineSpacing;
    DrawHalf = style.coversHalfLines;
    IgnoreTabs = style.oneColumnList;
    WordListLineSpacing = style.wordListLineSpacing;

    // 5. Body. The passage's blanks stay in it as tokens of their own (a tab, or a
    // word of tabs kept from an older version, as that many blanks), so that the line
    // layout puts a blank exactly where the passage has one: a gap, an underlined or a
    // scrambled word stands where its word stood, glued to what the word was glued to.
    // Punctuation alone sets its words one blank apart; a code that names no style
    // prints nothing.
    BodyTextWords.reserve(qsizetype(2 * n + 1));
    const bool keepsBlanks = style.body != BodyForm::WordsAndLineBreaks && style.body != BodyForm::None;
    for (int64_t i = 1; i <= n; ++i) {
        // A tab inside a word kept from an older version prints as a blank within it.
        const QString shown = Globals::TabsAsBlanks(source->EditedWords[qsizetype(i)]);
        const QString plain = PlainToken(passage, i);
        // Blanks print as the style prints the token: shown or typed.
        const QString &own = PrintsShown(style.body) ? shown : plain;
        if (IsBlank(own)) {
            if (keepsBlanks)
                AppendBlanks(own);
            continue;
        }
        const bool gap = IsGapMarker(shown);
        switch (style.body) {
        case BodyForm::GapFormats:
            if (gap)
                AppendNonEmpty(WithoutOuterBlanks(BuildMissingWordFormat(shown, i, passage)));
            else
                BodyTextWords.append(shown);
            break;
        case BodyForm::Typed:
            BodyTextWords.append(plain);
            break;
        case BodyForm::ScrambledGaps:
            if (gap && Globals::IsWord(plain)) {
                const QString s = ScrambleLetters(plain);
                scrambled.append(s);
                BodyTextWords.append(s);
            } else {
                BodyTextWords.append(shown);
            }
            break;
        case BodyForm::UnderlinedGaps:
            BodyTextWords.append(gap ? QStringLiteral("<u>") + plain : plain);
            break;
        case BodyForm::WordsAndLineBreaks:
            // Words, and the line breaks that keep the passage's lines apart. With the
            // punctuation between them taken out, two words of a line stand one blank
            // apart, whatever stood between them in the passage.
            if (IsLineBreak(plain)) {
                BodyTextWords.append(plain);
            } else if (Globals::IsWord(plain)) {
                if (IsPrintedWord(BodyTextWords.last()))
                    BodyTextWords.append(kBlank);
                BodyTextWords.append(plain);
            }
            break;
        case BodyForm::NonsenseWords:
            BodyTextWords.append(plain);
            if (RandomRange(1, 5) == 2 && wordsUpper >= 1)
                i = AppendInserted(PlainToken(passage, RandomRange(1, wordsUpper)), passage, i, n);
            break;
        case BodyForm::Shown:
            BodyTextWords.append(shown);
            break;
        case BodyForm::None:
            break;
        }
    }

    CutWideTokens(g, style);

    // 6. Jumble lines.
    if (style.shuffledLines) {
        RandomizeLines(g);
        UseLines = true;
    } else {
        UseLines = false;
    }

    // 7.-8. Word list.
    LastTextWords.clear();
    LastTextWords.append(QString());
    if (style.HasWordList()) {
        const int64_t candidates = std::min(UBound1(passage.TaggedWords),
                                            passage.WordStatus.isEmpty() ? int64_t(0)
                                                                         : int64_t(passage.WordStatus.size() - 1));
        int64_t k = 1;
        for (int64_t j = 1; j <= candidates; ++j) {
            if (!passage.WordStatus[qsizetype(j)])
                continue;
            const QString word = Globals::TabsAsBlanks(passage.TaggedWords[qsizetype(j)]);
            switch (style.wordList) {
            case WordListForm::GapNumbers:
                LastTextWords.append(QLatin1Char('{') + QString::number(k) + QLatin1Char('}'));
                ++k;
                break;
            case WordListForm::ShuffledAnswers:
            case WordListForm::AnswersWithExtras:
                LastTextWords.append(word);
                break;
            case WordListForm::ScrambledAnswers: {
                const int64_t last = UBound1(scrambled);
                if (last >= 1)
                    LastTextWords.append(scrambled[qsizetype(std::min(k, last))]);
                if (k < last)
                    ++k;
                break;
            }
            case WordListForm::NumberedAnswers:
                LastTextWords.append(QLatin1Char('{') + QString::number(k) + QLatin1Char('}') + word);
                ++k;
                break;
            case WordListForm::None:
                break;
            }
        }
    } else if (Globals::PrintData) {
        Globals::PrintData->SecTitleText = QString();
    }

    // 9. Reordering.
    if (style.wordList == WordListForm::ShuffledAnswers) {
        ShuffleRange(LastTextWords, 1, LastTextWords.size() - 1);
    } else if (style.wordList == WordListForm::AnswersWithExtras && UBound1(passage.TaggedWords) >= 1) {
        // Five extra candidate words that are neither in the list nor each other
        // (letter case ignored); with fewer such words available, all of them. A
        // word of tabs kept from an older version would be an empty entry: it is
        // never one of them.
        QSet<QString> inList;
        for (qsizetype e = 1; e < LastTextWords.size(); ++e)
            inList.insert(Folded(LastTextWords[e]));
        QSet<QString> available;
        const int64_t upper = UBound1(passage.TaggedWords);
        for (int64_t j = 1; j <= upper; ++j) {
            const QString w = Globals::TabsAsBlanks(passage.TaggedWords[qsizetype(j)]);
            if (!inList.contains(Folded(w)) && !Globals::IsWhiteSpaceOnly(w))
                available.insert(Folded(w));
        }
        const int wanted = int(std::min<qsizetype>(5, available.size()));
        int added = 0;
        while (added < wanted) {
            const QString w = Globals::TabsAsBlanks(passage.TaggedWords[qsizetype(RandomRange(1, upper))]);
            const QString f = Folded(w);
            if (inList.contains(f) || !available.contains(f))
                continue;
            inList.insert(f);
            LastTextWords.append(w);
            ++added;
        }
        ShuffleRange(LastTextWords, 1, LastTextWords.size() - 1);
    }
}

} // namespace Printing
