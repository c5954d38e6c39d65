// Prints the worksheet preview pages of the layout editor's sample into a folder, as
// "<name>.png", together with "oblenta_previews.qrc" that lists them: page 1 of each
// language's sample document in each style, without and with its picture.
//
//   oblenta_previews <output folder> <folder of the sample documents>

#include "PreviewPage.h"

// The catalogue's names and the preview size (the previews themselves are what this
// tool makes, so they are not linked here).
#include "printing/WorksheetStyles.h"
#include "resources/pictures/PictureCatalogue.h"

#include <QDir>
#include <QSet>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// A page without a single dark pixel: the renderer drew nothing.
bool isBlank(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qGray(line[x]) < 128)
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: oblenta_previews <output folder> <sample documents folder>\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "oblenta_previews: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }

    static const QSet<QString> catalogueNames = {
#define OBLENTA_PREVIEW_NAME(name) QStringLiteral(#name),
        OBLENTA_PREVIEW_PICTURES(OBLENTA_PREVIEW_NAME)
#undef OBLENTA_PREVIEW_NAME
    };

    const QSize size(Pictures::PreviewWidth, Pictures::PreviewHeight);
    QStringList files;
    for (const QString &language : PreviewPage::languages()) {
        PreviewPage::Sample sample;
        QString error;
        if (!PreviewPage::loadSample(args.at(2), language, sample, &error)) {
            std::fprintf(stderr, "oblenta_previews: cannot read the sample document %s\n", qPrintable(error));
            return 1;
        }
        for (const bool withPicture : {false, true}) {
            for (int style = 0; style < Printing::kStyleCount; ++style) {
                const QString name = PreviewPage::pictureName(language, style, withPicture);
                if (!catalogueNames.contains(name)) {
                    std::fprintf(stderr, "oblenta_previews: %s is not a catalogue name\n", qPrintable(name));
                    return 1;
                }
                const QImage page = PreviewPage::renderPage(size, sample, language, style, withPicture);
                if (isBlank(page)) {
                    std::fprintf(stderr, "oblenta_previews: %s came out blank\n", qPrintable(name));
                    return 1;
                }
                const QString file = name + QStringLiteral(".png");
                QSaveFile saved(out.filePath(file));
                if (!saved.open(QIODevice::WriteOnly) || !page.save(&saved, "PNG") || !saved.commit()) {
                    std::fprintf(stderr, "oblenta_previews: cannot write %s\n", qPrintable(saved.fileName()));
                    return 1;
                }
                files.append(file);
            }
        }
    }

    QSaveFile qrc(out.filePath(QStringLiteral("oblenta_previews.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "oblenta_previews: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    QTextStream qrcText(&qrc);
    qrcText << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/oblenta/pictures\">\n";
    for (const QString &file : files)
        qrcText << "    <file>" << file << "</file>\n";
    qrcText << "</qresource>\n</RCC>\n";
    qrcText.flush();
    if (!qrc.commit()) {
        std::fprintf(stderr, "oblenta_previews: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    return 0;
}
