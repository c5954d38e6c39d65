#include "PreviewPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <algorithm>
#include <random>

namespace PreviewPage {

namespace {

struct LanguageTexts
{
    QString word;        // the catalogue's language word
    QString ownName;     // the language's name in itself
    QString nameLabel;
    QString dateLabel;
    QString wordsLabel;
    QString sentencesLabel;
    QString lettersLabel;
    QString passage;
};

const QVector<LanguageTexts> &languageTexts()
{
    static const QVector<LanguageTexts> texts = {
        {QStringLiteral("English"), QStringLiteral("English"), QStringLiteral("Name:"),
         QStringLiteral("Date:"), QStringLiteral("Words"), QStringLiteral("Sentences"),
         QStringLiteral("Letters per word"),
         QStringLiteral("Every spring the children of our school plant a small garden behind the "
                        "library. They dig the soil, sow beans and sunflowers, and water the rows "
                        "each morning before lessons. By June the beans climb the fence and the "
                        "sunflowers grow taller than the teachers. In autumn the class picks the "
                        "seeds, dries them on the windowsill and keeps them in paper bags for the "
                        "next spring.")},
        {QStringLiteral("French"), QStringLiteral("Français"), QStringLiteral("Nom :"),
         QStringLiteral("Date :"), QStringLiteral("Mots"), QStringLiteral("Phrases"),
         QStringLiteral("Lettres par mot"),
         QStringLiteral("Chaque printemps, les enfants de notre école plantent un petit jardin "
                        "derrière la bibliothèque. Ils bêchent la terre, sèment des haricots et des "
                        "tournesols, et arrosent les rangs chaque matin avant les cours. En juin, "
                        "les haricots grimpent sur la clôture et les tournesols dépassent les "
                        "maîtres. En automne, la classe récolte les graines, les fait sécher sur "
                        "le rebord de la fenêtre et les garde dans des sachets pour le printemps "
                        "suivant.")},
        {QStringLiteral("German"), QStringLiteral("Deutsch"), QStringLiteral("Name:"),
         QStringLiteral("Datum:"), QStringLiteral("Wörter"), QStringLiteral("Sätze"),
         QStringLiteral("Buchstaben pro Wort"),
         QStringLiteral("Jeden Frühling legen die Kinder unserer Schule hinter der Bibliothek "
                        "einen kleinen Garten an. Sie graben die Erde um, säen Bohnen und "
                        "Sonnenblumen und gießen die Beete jeden Morgen vor dem Unterricht. Im "
                        "Juni klettern die Bohnen am Zaun empor, und die Sonnenblumen werden "
                        "größer als die Lehrer. Im Herbst sammelt die Klasse die Samen, trocknet "
                        "sie auf der Fensterbank und bewahrt sie in Papiertüten für den nächsten "
                        "Frühling auf.")},
        {QStringLiteral("Spanish"), QStringLiteral("Español"), QStringLiteral("Nombre:"),
         QStringLiteral("Fecha:"), QStringLiteral("Palabras"), QStringLiteral("Oraciones"),
         QStringLiteral("Letras por palabra"),
         QStringLiteral("Cada primavera, los niños de nuestra escuela plantan un pequeño huerto "
                        "detrás de la biblioteca. Cavan la tierra, siembran judías y girasoles, y "
                        "riegan los surcos cada mañana antes de las clases. En junio, las judías "
                        "trepan por la valla y los girasoles crecen más altos que los maestros. En "
                        "otoño, la clase recoge las semillas, las seca en el alféizar y las guarda "
                        "en bolsitas de papel para la primavera siguiente.")},
    };
    return texts;
}

const LanguageTexts &textsFor(const QString &language)
{
    for (const LanguageTexts &t : languageTexts())
        if (t.word == language)
            return t;
    return languageTexts().first();
}

const QStringList &styleNames()
{
    static const QStringList names = {
        QStringLiteral("Style One"), QStringLiteral("Style Two"), QStringLiteral("Style Three"),
        QStringLiteral("Cover Up"), QStringLiteral("Scramble"), QStringLiteral("Rewrite"),
        QStringLiteral("Jumble"), QStringLiteral("Meanings"), QStringLiteral("Punctuation"),
        QStringLiteral("Alternate Words"), QStringLiteral("Nonsense Words"),
        QStringLiteral("Readability Measure"), QStringLiteral("Solution"),
    };
    return names;
}

enum Style {
    StyleOne, StyleTwo, StyleThree, CoverUp, Scramble, Rewrite, Jumble, Meanings,
    Punctuation, AlternateWords, NonsenseWords, Readability, Solution
};

// One word of the passage as the page shows it.
struct Token
{
    QString lead;        // the word, or the text before a gap
    QString trail;       // punctuation after the word or gap
    bool gap = false;
    QString word;        // the word taken out (gaps only)
    int number = 0;      // running number of the gap
};

constexpr int GapEvery = 6;

bool isLetter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('\''); }

QVector<Token> tokenize(const QString &passage, bool gaps)
{
    QVector<Token> tokens;
    const QStringList words = passage.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int gapNumber = 0;
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        int end = w.size();
        while (end > 0 && !isLetter(w.at(end - 1)))
            --end;
        Token t;
        t.lead = w.left(end);
        t.trail = w.mid(end);
        if (gaps && (i + 1) % GapEvery == 0 && t.lead.size() > 2) {
            t.gap = true;
            t.word = t.lead;
            t.number = ++gapNumber;
        }
        tokens.append(t);
    }
    return tokens;
}

// Letters of a word moved round by two, in lower case: a made-up scramble that
// never shows the word as it is (for words of two or more different letters).
QString scrambled(const QString &word)
{
    const QString w = word.toLower();
    if (w.size() < 3)
        return w;
    QString s = w.mid(2) + w.left(2);
    std::reverse(s.begin() + 1, s.end());
    return s;
}

QString nonsense(int n)
{
    static const QStringList syllables = {
        QStringLiteral("bri"), QStringLiteral("mo"), QStringLiteral("tal"), QStringLiteral("vek"),
        QStringLiteral("su"), QStringLiteral("dor"), QStringLiteral("pim"), QStringLiteral("la"),
    };
    return syllables.at(n % syllables.size()) + syllables.at((n * 3 + 1) % syllables.size());
}

QFont font(int pixelSize, bool bold = false, bool italic = false, bool serif = true)
{
    QFont f(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void drawPicture(QPainter &p, const QRectF &r)
{
    p.save();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0xbf, 0xe3, 0xff));
    sky.setColorAt(1, QColor(0x5a, 0xa9, 0xec));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.74, r.top() + r.height() * 0.28), r.height() * 0.11,
                  r.height() * 0.11);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left() + r.width() * 0.34, r.top() + r.height() * 0.42);
    hills.lineTo(r.left() + r.width() * 0.62, r.top() + r.height() * 0.72);
    hills.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.55);
    hills.lineTo(r.right(), r.top() + r.height() * 0.8);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(0x4f, 0x9a, 0x45));
    p.drawPath(hills);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x55, 0x62, 0x70), 1.5));
    p.drawRect(r);
    p.restore();
}

// Lays the tokens out in lines, word by word; lines beside the picture start further
// right. Returns the baseline below the last line.
qreal drawBody(QPainter &p, const QVector<Token> &tokens, Style style, qreal left, qreal right,
               qreal top, const QRectF &picture, const QStringList &gapWords)
{
    const QFont body = font(16);
    const QFont bold = font(16, true);
    p.setFont(body);
    const QFontMetricsF fm(body);
    const qreal lineHeight = 30;
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));

    qreal baseline = top + fm.ascent();
    auto lineLeft = [&](qreal y) {
        return (!picture.isNull() && y - fm.ascent() < picture.bottom() + 4) ? picture.right() + 14 : left;
    };
    qreal x = lineLeft(baseline);

    auto place = [&](qreal width) {
        if (x + width > right && x > lineLeft(baseline) + 0.5) {
            baseline += lineHeight;
            x = lineLeft(baseline);
        }
        const qreal at = x;
        x += width + space;
        return at;
    };

    const QColor ink(0x22, 0x22, 0x22);
    const QColor gapInk(0x1f, 0x4f, 0x9a);

    for (int i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens.at(i);
        const qreal trailWidth = fm.horizontalAdvance(t.trail);
        if (!t.gap) {
            QString text = t.lead + t.trail;
            if (style == Punctuation)
                text = t.lead.toLower();
            if (style == NonsenseWords && (i + 1) % GapEvery == 0 && t.lead.size() > 2) {
                text = nonsense(i) + t.trail;
            }
            const qreal w = fm.horizontalAdvance(text);
            const qreal at = place(w);
            p.setPen(ink);
            p.drawText(QPointF(at, baseline), text);
            if (style == Jumble) {
                p.setPen(QPen(QColor(0xb0, 0xbc, 0xc8), 1));
                p.drawRoundedRect(QRectF(at - 2, baseline - fm.ascent() - 1, w + 4, fm.height() + 2), 3, 3);
            }
            continue;
        }

        const qreal blank = std::max<qreal>(54, fm.horizontalAdvance(t.word) + 12);
        switch (style) {
        case CoverUp: {
            const qreal w = fm.horizontalAdvance(t.word);
            const qreal at = place(w + trailWidth);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xc7, 0xcf, 0xd8));
            p.drawRoundedRect(QRectF(at - 2, baseline - fm.ascent(), w + 4, fm.height()), 3, 3);
            p.setBrush(Qt::NoBrush);
            p.setPen(ink);
            p.drawText(QPointF(at + w, baseline), t.trail);
            break;
        }
        case Solution: {
            p.setFont(bold);
            const QFontMetricsF bm(bold);
            const qreal w = bm.horizontalAdvance(t.word);
            const qreal at = place(w + trailWidth);
            p.setPen(gapInk);
            p.drawText(QPointF(at, baseline), t.word);
            p.drawLine(QPointF(at, baseline + 3), QPointF(at + w, baseline + 3));
            p.setFont(body);
            p.setPen(ink);
            p.drawText(QPointF(at + w, baseline), t.trail);
            break;
        }
        default: {
            QString before;
            QString after;
            if (style == StyleOne)
                before = QStringLiteral("(%1)").arg(t.number);
            else if (style == StyleThree)
                before = t.word.left(1);
            else if (style == Scramble)
                after = QStringLiteral(" (%1)").arg(scrambled(t.word));
            else if (style == AlternateWords) {
                const QString other = gapWords.at((t.number) % gapWords.size());
                after = (t.number % 2) ? QStringLiteral(" [%1 / %2]").arg(t.word, other)
                                       : QStringLiteral(" [%1 / %2]").arg(other, t.word);
            }
            const qreal beforeWidth = before.isEmpty() ? 0 : fm.horizontalAdvance(before) + 2;
            const qreal afterWidth = fm.horizontalAdvance(after);
            const qreal at = place(beforeWidth + blank + afterWidth + trailWidth);
            p.setPen(ink);
            if (!before.isEmpty())
                p.drawText(QPointF(at, baseline), before);
            p.setPen(QPen(ink, 1));
            p.drawLine(QPointF(at + beforeWidth, baseline + 2), QPointF(at + beforeWidth + blank, baseline + 2));
            if (!after.isEmpty()) {
                p.setPen(gapInk);
                p.drawText(QPointF(at + beforeWidth + blank, baseline), after);
            }
            p.setPen(ink);
            p.drawText(QPointF(at + beforeWidth + blank + afterWidth, baseline), t.trail);
            break;
        }
        }
    }
    return baseline + lineHeight;
}

void drawBox(QPainter &p, const QRectF &r, const QString &title)
{
    p.save();
    p.setPen(QPen(QColor(0x88, 0x95, 0xa3), 1));
    p.setBrush(QColor(0xf5, 0xf7, 0xfa));
    p.drawRoundedRect(r, 6, 6);
    p.setFont(font(12, true, false, false));
    p.setPen(QColor(0x33, 0x3d, 0x48));
    p.drawText(QPointF(r.left() + 10, r.top() + 18), title);
    p.restore();
}

} // namespace

const QStringList &languages()
{
    static const QStringList list = {QStringLiteral("English"), QStringLiteral("French"),
                                     QStringLiteral("German"), QStringLiteral("Spanish")};
    return list;
}

QString pictureName(const QString &language, int styleCode, bool withPicture)
{
    return QStringLiteral("Preview") + language + (withPicture ? QStringLiteral("Pic") : QString())
        + QString::number(styleCode + 1);
}

void drawPage(QPainter &p, const QSize &size, const QString &language, int styleCode, bool withPicture)
{
    const LanguageTexts &texts = textsFor(language);
    const Style style = static_cast<Style>(std::clamp(styleCode, 0, 12));

    // The page is laid out on a 548 by 710 grid and scaled to the size asked for.
    const qreal gridWidth = 548;
    const qreal gridHeight = 710;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.scale(size.width() / gridWidth, size.height() / gridHeight);

    const qreal left = 44;
    const qreal right = gridWidth - 44;
    const QColor ink(0x22, 0x22, 0x22);

    // Name and date line.
    p.setFont(font(12, false, false, false));
    p.setPen(ink);
    const QFontMetricsF small(p.font());
    p.drawText(QPointF(left, 46), texts.nameLabel);
    const qreal nameEnd = left + small.horizontalAdvance(texts.nameLabel) + 6;
    p.drawLine(QPointF(nameEnd, 48), QPointF(nameEnd + 190, 48));
    const qreal dateStart = right - 150;
    p.drawText(QPointF(dateStart, 46), texts.dateLabel);
    p.drawLine(QPointF(dateStart + small.horizontalAdvance(texts.dateLabel) + 6, 48), QPointF(right, 48));

    // Title: the worksheet style, and the language underneath.
    p.setFont(font(24, true, false, false));
    p.setPen(QColor(0x1f, 0x3b, 0x5c));
    p.drawText(QPointF(left, 96), styleNames().at(style));
    p.setFont(font(13, false, true, false));
    p.setPen(QColor(0x6a, 0x76, 0x84));
    p.drawText(QPointF(left, 118), texts.ownName);
    p.setPen(QPen(QColor(0x1f, 0x63, 0xb8), 2));
    p.drawLine(QPointF(left, 130), QPointF(right, 130));

    const bool gaps = style != Rewrite && style != Punctuation && style != NonsenseWords
        && style != Readability && style != Jumble;
    const QVector<Token> tokens = tokenize(texts.passage, gaps);
    QStringList gapWords;
    for (const Token &t : tokens)
        if (t.gap)
            gapWords.append(t.word);
    if (gapWords.isEmpty())
        gapWords.append(QString());

    QRectF picture;
    if (withPicture) {
        picture = QRectF(left, 150, 150, 118);
        drawPicture(p, picture);
    }

    qreal y = drawBody(p, tokens, style, left, right, 152, picture, gapWords);
    if (!picture.isNull())
        y = std::max(y, picture.bottom() + 24);
    y += 8;

    const QFont listFont = font(15);
    switch (style) {
    case StyleTwo:
    case Meanings: {
        const int rows = style == Meanings ? (gapWords.size() + 1) / 2 + 1 : (gapWords.size() + 3) / 4 + 1;
        const QRectF box(left, y, right - left, 30 + rows * 24);
        // The word bank lists the words in another order than the passage: a fixed
        // shuffle, so every build draws the same page.
        QStringList bank = gapWords;
        std::mt19937 random(20261213u);
        for (int i = bank.size() - 1; i > 0; --i)
            bank.swapItemsAt(i, int(random() % unsigned(i + 1)));
        drawBox(p, box, texts.wordsLabel);
        p.setFont(listFont);
        p.setPen(ink);
        for (int i = 0; i < gapWords.size(); ++i) {
            const QString &w = bank.at(i);
            if (style == Meanings) {
                const qreal colWidth = (box.width() - 20) / 2;
                const qreal x = box.left() + 12 + (i % 2) * colWidth;
                const qreal by = box.top() + 44 + (i / 2) * 24;
                p.drawText(QPointF(x, by), QStringLiteral("%1.").arg(i + 1));
                p.drawLine(QPointF(x + 24, by + 2), QPointF(x + colWidth - 16, by + 2));
            } else {
                const qreal colWidth = (box.width() - 20) / 4;
                p.drawText(QPointF(box.left() + 12 + (i % 4) * colWidth, box.top() + 44 + (i / 4) * 24), w);
            }
        }
        break;
    }
    case Rewrite:
    case Punctuation:
    case Jumble:
        p.setPen(QPen(QColor(0xa8, 0xb4, 0xc2), 1));
        for (qreal ly = y + 20; ly < gridHeight - 50; ly += 28)
            p.drawLine(QPointF(left, ly), QPointF(right, ly));
        break;
    case Readability: {
        const QStringList words = texts.passage.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int letters = 0;
        for (const QChar c : texts.passage)
            if (c.isLetter())
                ++letters;
        const int sentences = texts.passage.count(QLatin1Char('.'));
        const QRectF box(left, y, right - left, 118);
        drawBox(p, box, styleNames().at(style));
        p.setFont(listFont);
        p.setPen(ink);
        const QStringList labels = {texts.wordsLabel, texts.sentencesLabel, texts.lettersLabel};
        const QStringList values = {QString::number(words.size()), QString::number(sentences),
                                    QString::number(double(letters) / words.size(), 'f', 1)};
        for (int i = 0; i < 3; ++i) {
            const qreal by = box.top() + 46 + i * 24;
            p.drawText(QPointF(box.left() + 14, by), labels.at(i));
            p.drawText(QRectF(box.right() - 120, by - 16, 100, 22), Qt::AlignRight | Qt::AlignVCenter, values.at(i));
        }
        break;
    }
    default:
        break;
    }

    p.restore();
}

QImage renderPage(const QSize &size, const QString &language, int styleCode, bool withPicture)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, size, language, styleCode, withPicture);
    painter.end();
    return image;
}

} // namespace PreviewPage
