// Worksheet printing benchmark: builds and renders Style One and Jumble worksheets of
// a passage of up to 32767 tokens to PDF, and reports pages per second. Run by hand:
//     QT_QPA_PLATFORM=offscreen bin/bench_printing [--worksheet N] [--tokens N] [output folder]
// --worksheet (a style code) and --tokens run one row only (for a profiler). The time
// per token should stay flat as the passage grows (the layout is linear).

#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/Tokenizer.h"
#include "printing/Printing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// Builds a synthetic passage by cycling a fixed word list. `count` adds one for each word and one
// for each space, two for ", " and three for ".\n\n". It can therefore pass `tokens` by up to two,
// so each printed row reports the parsed passage's TotalWordCount rather than the requested
// number.
std::shared_ptr<ClozeDataClass> MakePassage(int tokens)
{
    const QStringList words = QStringLiteral(
        "once upon a time the little red hen found some grains of wheat in the yard and asked her friends "
        "who would help her plant them but the lazy cat the sleepy dog and the noisy duck all said no")
                                  .split(QLatin1Char(' '));
    QString text;
    int count = 0, w = 0;
    while (count < tokens) {
        text += words[w % words.size()];
        ++count;
        ++w;
        // Stopping right after a word leaves no trailing separator.
        if (count >= tokens)
            break;
        // Every 97th word ends a paragraph, and every other 11th word takes a comma. The 97 test
        // comes first, so a word such as the 1067th, a multiple of both, ends a paragraph.
        if (w % 97 == 0) {
            text += QStringLiteral(".\n\n");
            count += 3;
        } else if (w % 11 == 0) {
            text += QStringLiteral(", ");
            count += 2;
        } else {
            text += QLatin1Char(' ');
            ++count;
        }
    }
    auto p = std::make_shared<ClozeDataClass>();
    p->Reset();
    Tokenizer::ParseText(*p, text);
    ClozeOps::RemoveNthWord(*p, 7);
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before QPdfWriter can paint or fonts can load.
    QGuiApplication app(argc, argv);
    // Test mode points QStandardPaths at test locations, so the run leaves the user's own settings
    // alone.
    QStandardPaths::setTestModeEnabled(true);
    // The temporary folder is the default output folder and is removed when `tmp` goes out of
    // scope. A folder given on the command line is kept.
    QTemporaryDir tmp;
    QString outDir = tmp.path();
    int onlyStyle = -1, onlyTokens = -1;
    const QStringList args = app.arguments();
    // Any argument other than the two options is taken as the output folder; when several are
    // given, the last one wins.
    for (qsizetype a = 1; a < args.size(); ++a) {
        if (args[a] == QLatin1String("--worksheet") && a + 1 < args.size())
            onlyStyle = args[++a].toInt();
        else if (args[a] == QLatin1String("--tokens") && a + 1 < args.size())
            onlyTokens = args[++a].toInt();
        else
            outDir = args[a];
    }
    QDir().mkpath(outDir);

    // Sets up the global state that the printing code reads. The fixed seed is the same on every
    // run.
    Globals::CreatePassageObjects();
    Globals::SetDefaultTextFormats();
    Globals::printborder = true;
    Globals::PrintData = std::make_shared<PrintDataClass>();
    Globals::PrintData->TitleText = QStringLiteral("Benchmark");
    Globals::PrintData->SecTitleText = QStringLiteral("Word List");
    Globals::PrintData->InstructionText = QStringLiteral("Fill in the blanks.");
    Printing::StyleName = QStringLiteral("Benchmark");
    Printing::SetRandomSeed(1);

    // A small worksheet first, so that loading the font database and the PDF writer's
    // start-up are not counted in the first row.
    {
        QPdfWriter pdf(QDir(tmp.path()).filePath(QStringLiteral("warm-up.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrintGraphics g(&pdf);
        Printing::StyleCode = Printing::Style::StyleOne;
        Printing::BuildClozeForPrint(g, *MakePassage(200));
        Printing::PrintCloze(g);
        g.End();
    }

    QTextStream out(stdout);
    out << "style      tokens   pages   build ms  render ms  pages/s   us/token\n";
    // The style codes are plain ints here so they can be compared with the --worksheet value.
    for (int style : {int(Printing::Style::StyleOne), int(Printing::Style::Jumble)}) {
        if (onlyStyle >= 0 && style != onlyStyle)
            continue;
        // 32767 is the largest token count a cloze document holds (ClozeDocument::kMaxCount).
        for (int tokens : {4096, 8192, 16384, 32767}) {
            if (onlyTokens >= 0 && tokens != onlyTokens)
                continue;
            auto passage = MakePassage(tokens);
            const QString file = QDir(outDir).filePath(QStringLiteral("bench-%1-%2.pdf").arg(style).arg(tokens));
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::Letter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            PrintGraphics g(&pdf);
            Printing::StyleCode = style;
            QElapsedTimer t;
            t.start();
            // The build is timed on its own. PrintCloze and g.End make up the render time, so
            // finishing the PDF counts as rendering.
            Printing::BuildClozeForPrint(g, *passage);
            const qint64 buildNs = t.nsecsElapsed();
            const Printing::PrintResult r = Printing::PrintCloze(g);
            g.End();
            const qint64 totalNs = t.nsecsElapsed();
            // PageIndex is zero-based, so one page gives 0.
            const int pages = g.PageIndex() + 1;
            const double renderMs = (totalNs - buildNs) / 1e6;
            // pages/s is pages over the total seconds, so 10 pages in 0.5 s prints 20.0. us/token
            // divides the total microseconds by the parsed token count. "(not complete)" marks any
            // result other than Printed.
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7%8\n")
                       .arg(style == Printing::Style::StyleOne ? QStringLiteral("Style One") : QStringLiteral("Jumble   "))
                       .arg(passage->TotalWordCount, 8)
                       .arg(pages, 7)
                       .arg(buildNs / 1e6, 10, 'f', 1)
                       .arg(renderMs, 10, 'f', 1)
                       .arg(pages / (totalNs / 1e9), 8, 'f', 1)
                       .arg(totalNs / 1e3 / double(passage->TotalWordCount), 10, 'f', 2)
                       .arg(r == Printing::PrintResult::Printed ? QString() : QStringLiteral("  (not complete)"));
            // Flushing prints each row as soon as it finishes, not at exit.
            out.flush();
        }
    }
    return 0;
}
