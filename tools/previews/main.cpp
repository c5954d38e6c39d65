// Draws the worksheet preview pages of the layout editor's sample into a folder,
// as "<name>.png", together with "oblenta_previews.qrc" that lists them.
//
//   oblenta_previews <output folder>

#include "PreviewPage.h"

// Only the names and the page size: the program's libraries are not linked here.
#include "resources/pictures/PictureCatalogue.h"

#include <QDir>
#include <QSet>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: oblenta_previews <output folder>\n");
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
        for (const bool withPicture : {false, true}) {
            for (int style = 0; style <= 12; ++style) {
                const QString name = PreviewPage::pictureName(language, style, withPicture);
                if (!catalogueNames.contains(name)) {
                    std::fprintf(stderr, "oblenta_previews: %s is not a catalogue name\n", qPrintable(name));
                    return 1;
                }
                const QImage page = PreviewPage::renderPage(size, language, style, withPicture);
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
