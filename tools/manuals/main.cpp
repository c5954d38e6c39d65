// Build-time tool: turns one manual source (a header block and Markdown) into a PDF.
//   oblenta_manualgen --version 3.1.5 --input manual-es.md --captions oblenta_es.ts
//                     --images <folder of the Spanish pictures> --output ClozeManualV3ES.pdf
// --captions gives the translation file whose texts replace the "{{kName}}" captions;
// --images the folder of the pictures the manual shows ("![caption](name)").
// Runs without a display; the PDF is written whole or not at all.
#include "CaptionTable.h"
#include "ManualFigures.h"
#include "ManualRenderer.h"
#include "ManualSource.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "oblenta_manualgen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often run without a login session; give Qt a private runtime
    // folder so that it does not complain about the missing one.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("oblenta_manualgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds one Oblenta user manual as a PDF."));
    parser.addHelpOption();
    const QCommandLineOption inputOption(QStringLiteral("input"), QStringLiteral("Manual source (Markdown with a header block)."), QStringLiteral("file"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("PDF to write."), QStringLiteral("file"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Program version shown in the manual."), QStringLiteral("text"), QStringLiteral("3.1.5"));
    const QCommandLineOption captionsOption(QStringLiteral("captions"), QStringLiteral("Translation file (.ts) with the program's captions."), QStringLiteral("file"));
    const QCommandLineOption imagesOption(QStringLiteral("images"), QStringLiteral("Folder of the pictures the manual shows."), QStringLiteral("folder"));
    parser.addOption(inputOption);
    parser.addOption(imagesOption);
    parser.addOption(captionsOption);
    parser.addOption(outputOption);
    parser.addOption(versionOption);
    parser.process(app);

    const QString inputPath = parser.value(inputOption);
    const QString outputPath = parser.value(outputOption);
    if (inputPath.isEmpty() || outputPath.isEmpty())
        return fail(QStringLiteral("both --input and --output are needed"));

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(inputPath, input.errorString()));
    // A manual source is a few tens of kilobytes; refuse anything absurd.
    if (input.size() > 8 * 1024 * 1024)
        return fail(QStringLiteral("%1 is too large to be a manual").arg(inputPath));
    const QString text = QString::fromUtf8(input.readAll());
    input.close();

    ManualSource source;
    QString error;
    if (!ManualSource::parse(text, parser.value(versionOption), &source, &error))
        return fail(QStringLiteral("%1: %2").arg(inputPath, error));

    CaptionTable captions;
    if (parser.isSet(captionsOption) && !captions.load(parser.value(captionsOption), &error))
        return fail(error);
    if (!captions.apply(source.markdown, &source.markdown, &error))
        return fail(QStringLiteral("%1: %2").arg(inputPath, error));

    QVector<ManualFigure> figures;
    if (!ManualFigures::extract(source.markdown, parser.value(imagesOption), &source.markdown, &figures, &error))
        return fail(QStringLiteral("%1: %2").arg(inputPath, error));

    QByteArray pdf;
    int pages = 0;
    if (!ManualRenderer::render(source, figures, &pdf, &pages, &error))
        return fail(QStringLiteral("%1: %2").arg(inputPath, error));

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
    if (output.write(pdf) != pdf.size() || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));

    std::printf("%s: %d pages\n", qPrintable(QFileInfo(outputPath).fileName()), pages);
    return 0;
}
