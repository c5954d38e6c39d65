// Writes the four sample cloze documents (our own retelling of Goldilocks and the
// Three Bears in English, Spanish, French and German) into the folder given as the
// only argument, with the program's own tokenizer, word operations and writer.

#include "core/ClozeDataClass.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/Tokenizer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

// One sample document: its passage text and the settings saved with it. All four languages use
// this same layout.
struct Sample
{
    // Decoded as Latin-1 when it is joined to the output folder.
    const char *fileName;
    const char *text; // UTF-8
    // Each word is passed in this order to ClozeOps::RemoveSpecificWord on the tokenized passage
    // before saving. Every word is in the sample's own language.
    QStringList gapWords;
    // This field, dummyWords and hint are copied unchanged into the passage's Randomize,
    // DummyWordCount and MissingWordDisplayOptions.
    int64_t randomize;
    double dummyWords;
    int64_t hint;
};

// The tokenizer reads this as the title on the first line, then paragraphs separated by blank
// lines. The raw string keeps the quotation marks without escapes.
const char kEnglish[] = R"(Goldilocks and the Three Bears

Once upon a time, three bears lived in a little house in the woods: a great big Father Bear, a middle-sized Mother Bear and a tiny Baby Bear.

One morning Mother Bear made porridge for breakfast. It was far too hot to eat, so the three bears went for a walk in the woods while it cooled.

While they were away, a little girl called Goldilocks came to the house. She knocked on the door, but nobody answered, so she pushed it open and walked in.

On the table she saw three bowls of porridge. She tasted the porridge in the big bowl, but it was too hot. She tasted the porridge in the middle-sized bowl, but it was too cold. Then she tasted the porridge in the little bowl, and it was just right, so she ate it all up.

Next she saw three chairs. The big chair was too hard and the middle-sized chair was too soft, but the little chair was just right. She sat down on it, and it broke into pieces!

Feeling tired, Goldilocks went upstairs, where she found three beds. The big bed was too high and the middle-sized bed was too low, but the little bed was just right, and soon she was fast asleep.

When the three bears came home, Father Bear looked at his bowl and growled, "Somebody has been eating my porridge!" Baby Bear cried, "Somebody has been eating my porridge, and they have eaten it all up!"

Upstairs, Baby Bear squeaked, "Somebody has been sleeping in my bed, and here she is!" Goldilocks woke up, saw the three bears, jumped out of the window and ran all the way home. She never went back to the little house in the woods again.
)";

// Same shape as the English text. The guillemets and accented letters stay as UTF-8 bytes until
// writeSample decodes them.
const char kSpanish[] = R"(Ricitos de Oro y los tres osos

Había una vez tres osos que vivían en una casita en el bosque: Papá Oso, que era muy grande; Mamá Osa, que era de tamaño mediano, y Osito, que era muy pequeño.

Una mañana, Mamá Osa preparó unas gachas para el desayuno. Estaban demasiado calientes, así que los tres osos salieron a dar un paseo por el bosque mientras se enfriaban.

Mientras estaban fuera, una niña llamada Ricitos de Oro llegó a la casa. Llamó a la puerta, pero nadie contestó, así que la empujó y entró.

Sobre la mesa vio tres tazones de gachas. Probó las gachas del tazón grande, pero estaban demasiado calientes. Probó las del tazón mediano, pero estaban demasiado frías. Luego probó las del tazón pequeño, y estaban perfectas, así que se las comió todas.

Después vio tres sillas. La silla grande era demasiado dura y la mediana era demasiado blanda, pero la pequeña era perfecta. Se sentó en ella, ¡y la silla se rompió en pedazos!

Cansada, Ricitos de Oro subió al piso de arriba, donde encontró tres camas. La cama grande era demasiado alta y la mediana era demasiado baja, pero la pequeña era perfecta, y pronto se quedó profundamente dormida.

Cuando los tres osos volvieron a casa, Papá Oso miró su tazón y gruñó: «¡Alguien ha estado comiendo mis gachas!». Osito lloró: «¡Alguien ha estado comiendo mis gachas y se las ha comido todas!».

Arriba, Osito exclamó: «¡Alguien ha estado durmiendo en mi cama, y aquí está!». Ricitos de Oro se despertó, vio a los tres osos, saltó por la ventana y corrió sin parar hasta su casa. Nunca más volvió a la casita del bosque.
)";

// Same shape again. The spaces before French punctuation are part of the text the tokenizer
// receives.
const char kFrench[] = R"(Boucle d'or et les trois ours

Il était une fois trois ours qui vivaient dans une petite maison au milieu de la forêt : Papa Ours, qui était très grand, Maman Ours, qui était de taille moyenne, et Bébé Ours, qui était tout petit.

Un matin, Maman Ours prépara de la bouillie pour le petit déjeuner. Elle était bien trop chaude, alors les trois ours partirent se promener dans la forêt pendant qu'elle refroidissait.

Pendant leur absence, une petite fille appelée Boucle d'or arriva devant la maison. Elle frappa à la porte, mais personne ne répondit ; elle poussa donc la porte et entra.

Sur la table, elle vit trois bols de bouillie. Elle goûta la bouillie du grand bol, mais elle était trop chaude. Elle goûta celle du bol moyen, mais elle était trop froide. Puis elle goûta celle du petit bol : elle était parfaite, et elle la mangea jusqu'à la dernière cuillerée.

Ensuite, elle vit trois chaises. La grande chaise était trop dure et la chaise moyenne trop molle, mais la petite chaise était parfaite. Elle s'assit dessus, et la chaise se cassa en mille morceaux !

Fatiguée, Boucle d'or monta à l'étage, où elle trouva trois lits. Le grand lit était trop haut et le lit moyen trop bas, mais le petit lit était parfait, et elle s'endormit aussitôt.

Quand les trois ours rentrèrent, Papa Ours regarda son bol et gronda : « Quelqu'un a mangé ma bouillie ! » Bébé Ours pleura : « Quelqu'un a mangé ma bouillie, et il n'en reste plus rien ! »

À l'étage, Bébé Ours s'écria : « Quelqu'un a dormi dans mon lit, et la voilà ! » Boucle d'or se réveilla, vit les trois ours, sauta par la fenêtre et courut jusque chez elle sans s'arrêter. Elle ne revint jamais dans la petite maison de la forêt.
)";

// Same shape. The German quotation marks and umlauts are decoded from UTF-8 like the other texts.
const char kGerman[] = R"(Goldlöckchen und die drei Bären

Es waren einmal drei Bären, die in einem kleinen Haus im Wald wohnten: ein großer Vater Bär, eine mittelgroße Mutter Bär und ein winziges Bärenkind.

Eines Morgens kochte Mutter Bär Haferbrei zum Frühstück. Er war viel zu heiß, deshalb gingen die drei Bären im Wald spazieren, bis er abgekühlt war.

Während sie fort waren, kam ein kleines Mädchen namens Goldlöckchen zu dem Haus. Es klopfte an die Tür, aber niemand antwortete. Also drückte es die Tür auf und ging hinein.

Auf dem Tisch standen drei Schüsseln mit Haferbrei. Goldlöckchen probierte den Brei aus der großen Schüssel, aber er war zu heiß. Dann probierte es den Brei aus der mittleren Schüssel, aber er war zu kalt. Zuletzt probierte es den Brei aus der kleinen Schüssel, und der war genau richtig. Da aß es ihn ganz auf.

Dann sah es drei Stühle. Der große Stuhl war zu hart, und der mittlere Stuhl war zu weich, aber der kleine Stuhl war genau richtig. Goldlöckchen setzte sich darauf, und der Stuhl zerbrach in tausend Stücke!

Müde ging Goldlöckchen nach oben und fand drei Betten. Das große Bett war zu hoch, und das mittlere Bett war zu niedrig, aber das kleine Bett war genau richtig, und bald schlief es tief und fest.

Als die drei Bären nach Hause kamen, sah Vater Bär auf seine Schüssel und brummte: „Wer hat von meinem Brei gegessen?“ Das Bärenkind weinte: „Wer hat von meinem Brei gegessen und alles aufgegessen?“

Oben rief das Bärenkind: „Wer hat in meinem Bett geschlafen? Da liegt sie ja!“ Goldlöckchen wachte auf, sah die drei Bären, sprang aus dem Fenster und lief den ganzen Weg nach Hause. Nie wieder ging es zu dem kleinen Haus im Wald.
)";

// A small, friendly picture: the bears' house in the woods with three bowls of
// porridge (big, middle-sized and small) on a table in front of it.
QImage drawPicture()
{
    // Every coordinate below is in this 320 by 240 pixel space, with y growing downward. The fill
    // is the sky behind everything drawn later.
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor(0xCF, 0xE8, 0xF7));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Sun and ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    // A radius of 22 centred at (270, 40) keeps the sun in the upper right, clear of the roof's
    // apex at x 160.
    p.drawEllipse(QPointF(270, 40), 22, 22);
    p.setBrush(QColor(0x8B, 0xC3, 0x4A));
    // The ground covers y 150 to 240, the lower 90 pixels.
    p.drawRect(0, 150, 320, 90);

    // Two trees.
    for (int x : {30, 290}) {
        p.setBrush(QColor(0x79, 0x55, 0x48));
        // The trunk spans y 110 to 155, so it runs 5 pixels into the ground.
        p.drawRect(x - 5, 110, 10, 45);
        p.setBrush(QColor(0x38, 0x8E, 0x3C));
        // The crown is drawn after the trunk and spans y 68 to 132, so it hides the trunk's top.
        p.drawEllipse(QPointF(x, 100), 24, 32);
    }

    // The house: walls, roof, door and a round window.
    p.setBrush(QColor(0xA1, 0x88, 0x7F));
    // The walls cover x 95 to 225 and y 90 to 160.
    p.drawRect(95, 90, 130, 70);
    QPainterPath roof;
    // The eaves start 10 pixels outside each wall and at y 92, 2 below the wall's top. The roof
    // therefore covers the wall's upper edge with no gap.
    roof.moveTo(85, 92);
    roof.lineTo(160, 40);
    roof.lineTo(235, 92);
    roof.closeSubpath();
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawPath(roof);
    p.setBrush(QColor(0x5D, 0x40, 0x37));
    // The door runs from y 118 to 160, so its bottom meets the wall's bottom.
    p.drawRoundedRect(QRectF(148, 118, 26, 42), 10, 10);
    p.setBrush(QColor(0xFF, 0xF5, 0x9D));
    // The two windows sit at the same height on either side of the door.
    p.drawEllipse(QPointF(118, 115), 11, 11);
    p.drawEllipse(QPointF(203, 115), 11, 11);

    // The table and the three bowls.
    p.setBrush(QColor(0x8D, 0x6E, 0x63));
    // The tabletop spans x 60 to 260 and y 190 to 200. Its top edge, y 190, is the line the bowls
    // stand on.
    p.drawRect(60, 190, 200, 10);
    // Both legs hang from the tabletop's underside down to y 228.
    p.drawRect(72, 200, 8, 28);
    p.drawRect(240, 200, 8, 28);
    // The bowls go from biggest to smallest, left to right; r is each bowl's radius.
    const struct { double cx, r; } bowls[] = {{100, 26}, {165, 20}, {220, 14}};
    for (const auto &b : bowls) {
        p.setBrush(QColor(0xF5, 0xDE, 0xB3)); // porridge
        // The porridge is a flat ellipse at rim height. For r = 26 it is centred at (100, 164), 52
        // wide and 13 high. It is drawn before the bowl, so the bowl covers its lower half.
        p.drawEllipse(QPointF(b.cx, 190 - b.r), b.r, b.r * 0.25);
        QPainterPath bowl;
        bowl.moveTo(b.cx - b.r, 190 - b.r);
        // The arc lies on the circle of radius r centred at (cx, 190 - r). It starts at 180
        // degrees, the left end, and sweeps 180 degrees counter-clockwise, which on screen passes
        // through the bottom. For r = 14 the bowl runs from x 206 to 234, and its lowest point
        // rests on the tabletop at y 190.
        bowl.arcTo(QRectF(b.cx - b.r, 190 - 2 * b.r, 2 * b.r, 2 * b.r), 180, 180);
        // Closes the arc's right end back to the rim's left end with a straight line across the
        // top.
        bowl.closeSubpath();
        p.setBrush(QColor(0x42, 0x7F, 0xC8));
        p.drawPath(bowl);
    }
    // Painting must finish before the image is returned.
    p.end();
    return img;
}

// Builds and saves one document. The text is tokenized into a fresh passage and each gap word is
// removed. The edited words are then updated, the sample's settings are set, and
// ClozeDocument::SaveCloze writes the passage with the picture. Returns false after printing the
// reason.
bool writeSample(const QString &folder, const Sample &s, const QImage &picture)
{
    ClozeDataClass passage;
    // The passage starts empty before the text is tokenized into it.
    passage.Reset();
    Tokenizer::ParseText(passage, QString::fromUtf8(s.text));
    for (const QString &w : s.gapWords)
        ClozeOps::RemoveSpecificWord(passage, w, false);
    // Runs once, after every gap word has been removed.
    ClozeOps::UpdateEditedWords(passage);
    passage.Randomize = s.randomize;
    passage.DummyWordCount = s.dummyWords;
    passage.MissingWordDisplayOptions = s.hint;

    const QString path = QDir(folder).filePath(QString::fromLatin1(s.fileName));
    // On failure the result's message is printed with the path.
    const CoreResult r = ClozeDocument::SaveCloze(path, passage, picture);
    if (!r.ok()) {
        std::fprintf(stderr, "oblenta_make_samples: could not write %s: %s\n",
                     qPrintable(path), qPrintable(r.message));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Needs exactly one argument. A usage error returns 2; every other failure returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: oblenta_make_samples <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "oblenta_make_samples: cannot create %s\n", argv[1]);
        return 1;
    }
    // Drawn once and shared by all four documents.
    const QImage picture = drawPicture();
    // All four entries carry the same settings (1, 2.0, 1). Only the file name, text and gap words
    // differ.
    const Sample samples[] = {
        {"Goldy3Bears.clz", kEnglish,
         {QStringLiteral("bowl"), QStringLiteral("chair"), QStringLiteral("bed"),
          QStringLiteral("woods"), QStringLiteral("hot"), QStringLiteral("cold")},
         1, 2.0, 1},
        {"Goldy3BearsES.clz", kSpanish,
         {QStringLiteral("tazón"), QStringLiteral("silla"), QStringLiteral("cama"),
          QStringLiteral("bosque"), QStringLiteral("calientes"), QStringLiteral("frías")},
         1, 2.0, 1},
        {"Goldy3BearsFR.clz", kFrench,
         {QStringLiteral("bol"), QStringLiteral("chaise"), QStringLiteral("lit"),
          QStringLiteral("forêt"), QStringLiteral("chaude"), QStringLiteral("froide")},
         1, 2.0, 1},
        {"Goldy3BearsDE.clz", kGerman,
         {QStringLiteral("Schüssel"), QStringLiteral("Stuhl"), QStringLiteral("Bett"),
          QStringLiteral("Wald"), QStringLiteral("heiß"), QStringLiteral("kalt")},
         1, 2.0, 1},
    };
    bool ok = true;
    for (const Sample &s : samples)
        ok = writeSample(folder, s, picture) && ok;
    return ok ? 0 : 1;
}
