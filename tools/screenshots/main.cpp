// Build-time tool: pictures of the program's windows for the user manual of one
// language, and page 1 of each worksheet style printed by the worksheet renderer.
//
//   oblenta_screenshots --language es --samples <folder of the sample documents>
//                       --output <folder for the pictures>
//
// The program runs offscreen on a screen of fixed size, in the language given, with a
// home folder of its own (the user's preferences are never read or written), and on
// the sample document of that language. Every picture is written as "<name>.png";
// "shots.txt" lists them, one name a line, and is written last.
#include "ShotServices.h"
#include "WindowShots.h"
#include "PreviewPage.h"

#include "app/App.h"
#include "core/SampleDocuments.h"
#include "editing/MainWindow.h"
#include "printing/WorksheetStyles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The screen the pictures are taken on: just large enough for the print layout editor
// to show whole, drawn at twice its size so the pictures stay sharp when the manual
// is printed or zoomed.
const char kScreen[] = R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false,
  "screens": [{"name": "shots", "x": 0, "y": 0, "width": 1100, "height": 900,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";

// The whole run takes a few seconds. A window that waits for an answer nobody gives
// (a modal dialog outside the UI services) would stop the build for ever: the run
// ends with an error instead.
constexpr int kWatchdogMs = 120000;

// A worksheet page: a Letter sheet at 150 dots per inch.
const QSize kPagePixels(1275, 1650);
constexpr double kPageDpi = 150;


int fail(const QString &message)
{
    std::fprintf(stderr, "oblenta_screenshots: %s\n", qPrintable(message));
    return 1;
}

// A picture of one colour shows nothing: a window that did not draw.
bool isBlank(const QImage &picture)
{
    if (picture.isNull())
        return true;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(rgb.width() / 2, rgb.height() / 2);
    int differing = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] != first && ++differing > 50)
                return false;
    }
    return true;
}

// The catalogue's language word for a language code: the one the preview pages map
// to that code.
QString catalogueLanguage(const QString &code)
{
    for (const QString &language : PreviewPage::languages()) {
        if (PreviewPage::languageCode(language) == code)
            return language;
    }
    return QStringLiteral("English");
}

QString localeFor(const QString &code)
{
    if (code == QLatin1String("es"))
        return QStringLiteral("es_ES");
    if (code == QLatin1String("fr"))
        return QStringLiteral("fr_FR");
    if (code == QLatin1String("de"))
        return QStringLiteral("de_DE");
    return QStringLiteral("en_US");
}

// Points the per-user folders of this run (home, configuration with the preferences,
// data, cache, runtime) into a folder of its own, so the user's are never touched.
bool useOwnHome(const QTemporaryDir &home)
{
    if (!home.isValid())
        return false;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// The Pictures folder as a desktop in that language names it, where the picture
// browser looks; the sample document's picture is put there.
QString usePicturesFolder(const QTemporaryDir &home, const QString &code)
{
    QString name = QStringLiteral("Pictures");
    if (code == QLatin1String("es"))
        name = QStringLiteral("Im\u00e1genes");
    else if (code == QLatin1String("fr"))
        name = QStringLiteral("Images");
    else if (code == QLatin1String("de"))
        name = QStringLiteral("Bilder");
    QDir(home.path()).mkpath(name);
    // The desktop's list of user folders, in this run's own configuration folder.
    const QString config = home.filePath(QStringLiteral(".config"));
    QDir(config).mkpath(QStringLiteral("."));
    QFile dirs(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_PICTURES_DIR=\"$HOME/" + name.toUtf8() + "\"\n");
    return home.filePath(name);
}

// Qt's offscreen screen cannot raise windows or grab the keyboard, and says so for
// every window; nothing else it says is dropped.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    // A home folder of this run's own, before anything asks where the preferences are.
    QTemporaryDir home;
    if (!useOwnHome(home))
        return fail(QStringLiteral("cannot make a home folder for the run"));
    standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    const QString screenFile = home.filePath(QStringLiteral("screen.json"));
    {
        QFile screen(screenFile);
        if (!screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0)
            return fail(QStringLiteral("cannot write the screen description"));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screenFile));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");

    // The language comes from the UI services, as the program asks them at start-up.
    QString language = QStringLiteral("en");
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--language") == 0)
            language = QString::fromLatin1(argv[i + 1]).toLower();
    ShotServices services(localeFor(language));

    App app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures of the windows for one user manual."));
    parser.addHelpOption();
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("Language: en, es, fr or de."), QStringLiteral("code"));
    const QCommandLineOption samplesOption(QStringLiteral("samples"), QStringLiteral("Folder of the sample documents."), QStringLiteral("folder"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Folder for the pictures."), QStringLiteral("folder"));
    parser.addOption(languageOption);
    parser.addOption(samplesOption);
    parser.addOption(outputOption);
    parser.process(app);
    if (!QStringList{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")}.contains(language))
        return fail(QStringLiteral("unknown language \"%1\"").arg(language));
    if (!parser.isSet(samplesOption) || !parser.isSet(outputOption))
        return fail(QStringLiteral("both --samples and --output are needed"));
    QDir out(parser.value(outputOption));
    if (!out.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));
    // The list of pictures goes last: without it the pictures count as not made.
    QFile::remove(out.filePath(QStringLiteral("shots.txt")));

    // Fixed fonts and look, whatever the build machine's desktop would choose.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    QStringList written;
    auto save = [&](const QString &name, const QImage &picture) {
        if (isBlank(picture)) {
            std::fprintf(stderr, "oblenta_screenshots: %s came out blank\n", qPrintable(name));
            return false;
        }
        QSaveFile file(out.filePath(name + QStringLiteral(".png")));
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
            return false;
        written << name;
        return true;
    };

    // Timers run inside a modal dialog's own event loop too, so this fires there.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    const QString homePath = home.path();
    QObject::connect(&watchdog, &QTimer::timeout, [homePath] {
        QWidget *modal = QApplication::activeModalWidget();
        std::fprintf(stderr, "oblenta_screenshots: a window waited for an answer (%s); stopped\n",
                     modal ? qPrintable(modal->windowTitle()) : "no modal window");
        std::fflush(stderr);
        QDir(homePath).removeRecursively();
        std::_Exit(1);
    });
    watchdog.start(kWatchdogMs);

    // The program as it starts, without its splash timers: the splash is taken on its own.
    app.BindHandlers();
    MainWindow *main = MainWindow::instance();
    app.Event_Open();
    main->TimerShowSplash->stop();
    main->TimerHideSplash->stop();
    WindowShots::settle();

    const QString samples = parser.value(samplesOption);
    const QString sampleFile = QDir(samples).filePath(
        SampleDocuments::SampleFileName(SampleDocuments::LanguageFor(language)));
    const QString catalogue = catalogueLanguage(language);
    PreviewPage::Sample sample;
    QString error;
    if (!PreviewPage::loadSample(samples, catalogue, sample, &error))
        return fail(QStringLiteral("cannot read the sample document %1").arg(error));
    if (!sample.picture.isNull())
        sample.picture.save(QDir(usePicturesFolder(home, language)).filePath(QStringLiteral("Goldilocks.jpg")), "JPEG", 90);

    WindowShots shots(save);
    if (!shots.openDocument(sampleFile, &error) || !shots.takeAll(&error))
        return fail(error);
    if (!services.messages.isEmpty())
        return fail(QStringLiteral("a window showed the message \"%1\"").arg(services.messages.first()));

    // Page 1 of each worksheet style, as the printer gets it, and Style One with the picture.
    auto worksheetPage = [&](int style, bool withPicture) {
        QImage page = PreviewPage::renderPage(kPagePixels, sample, catalogue, style, withPicture);
        page.setDotsPerMeterX(qRound(kPageDpi / 0.0254));
        page.setDotsPerMeterY(qRound(kPageDpi / 0.0254));
        return page;
    };
    for (int style = 0; style < Printing::kStyleCount; ++style) {
        if (!save(QStringLiteral("worksheet-%1").arg(style + 1, 2, 10, QLatin1Char('0')), worksheetPage(style, false)))
            return fail(QStringLiteral("worksheet style %1 could not be written").arg(style + 1));
    }
    if (!save(QStringLiteral("worksheet-picture"), worksheetPage(Printing::Style::StyleOne, true)))
        return fail(QStringLiteral("the worksheet with a picture could not be written"));

    QSaveFile list(out.filePath(QStringLiteral("shots.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text)
        || list.write((written.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 || !list.commit())
        return fail(QStringLiteral("cannot write %1").arg(list.fileName()));
    std::printf("%s: %d pictures\n", qPrintable(language), int(written.size()));
    return 0;
}
