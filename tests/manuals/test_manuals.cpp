// The user manuals: the four PDFs that the build puts into the resource folder, the
// pictures of the program's windows they show, and the build-time generator that
// makes them.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kShareDir = QStringLiteral(OBLENTA_SHARE_DIR);
const QString kGenerator = QStringLiteral(OBLENTA_MANUALGEN);
const QString kSourceDir = QStringLiteral(OBLENTA_SOURCE_DIR);
const QString kPicturesDir = QStringLiteral(OBLENTA_PICTURES_DIR);

// A picture line of a manual source: "![caption](name)" or "![caption](name "60%")".
const QRegularExpression kFigureLine(
    QStringLiteral("^\\s*!\\[((?:[^\\]\\\\]|\\\\.)*)\\]\\(\\s*([A-Za-z0-9_-]+)(?:\\s+\"\\d+%\")?\\s*\\)\\s*$"));
// A caption placeholder of a translated manual: "{{kName}}" or "{{kStyleListbox:3}}".
const QRegularExpression kPlaceholder(QStringLiteral("\\{\\{\\s*(?:App\\.)?(k[A-Za-z0-9]+)(?::(\\d+))?\\s*\\}\\}"));

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Page objects of a PDF: "/Type /Page" (or "/Type/Page") not followed by "s",
// which would be the page tree.
int countPages(const QByteArray &pdf)
{
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    const QString text = QString::fromLatin1(pdf);
    int count = 0;
    auto it = pageObject.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

bool looksLikeWholePdf(const QByteArray &pdf)
{
    return pdf.startsWith("%PDF-") && pdf.right(1024).contains("%%EOF");
}

// Runs a helper program; returns its exit code, or -1 when it could not run.
int run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr, QByteArray *err = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = process.readAllStandardError();
    return process.exitCode();
}

// The text of a PDF through pdftotext, in the order it was drawn (so the cells of a
// table do not run into one another), with all runs of white space made single
// blanks (a caption may be broken across lines). Empty when pdftotext is missing.
QString pdfText(const QString &pdfPath)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QByteArray out;
    if (run(tool, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")},
            &out) != 0)
        return {};
    QString text = QString::fromUtf8(out);
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.simplified();
}

// The program's captions for one language, from its translation file: key -> text.
// English (an empty language) gives the source texts.
QHash<QString, QString> captions(const QString &language)
{
    const QString path = kSourceDir + QStringLiteral("/resources/translations/oblenta_")
        + (language.isEmpty() ? QStringLiteral("es") : language) + QStringLiteral(".ts");
    QHash<QString, QString> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString id, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            source.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            if (language.isEmpty())
                result.insert(id, source);
        } else if (xml.name() == QLatin1String("translation") && !language.isEmpty()) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            result.insert(id, unfinished || text.isEmpty() ? source : text);
        }
    }
    return result;
}

QString normalised(QString text)
{
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.simplified();
}

// A small translation file in the program's format, for the generator's captions.
const QByteArray kFixtureTs =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"es\">\n<context>\n<name></name>\n"
    "<message id=\"App.kTBPrint\"><source>Print</source><translation>Imprimir</translation></message>\n"
    "<message id=\"App.kCreateMsg10\"><source>Show # letters</source><translation>Mostrar # *letras*</translation></message>\n"
    "<message id=\"App.kFileQuit\"><source>Quit</source><translation type=\"unfinished\">Salir</translation></message>\n"
    "<message id=\"App.kPrintMsg8\"><source>Missing Word \nDisplay Options:</source><translation>Presentaci\xC3\xB3n de \nlos huecos:</translation></message>\n"
    "<message id=\"App.kStyleListbox\"><source>\tOne\ta\n\tTwo\tb</source><translation>\tUno\ta\n\tDos &amp; m\xC3\xA1s\tb</translation></message>\n"
    "</context>\n</TS>\n";

const QByteArray kFixtureHeader = "---\ntitle: Oblenta\nsubtitle: Probe\nedition: 1\ncontents: Contents\npage: Page\n---\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The manual source of a language ("" is English).
QString sourceText(const QString &language)
{
    const QString name = QStringLiteral("manual-") + (language.isEmpty() ? QStringLiteral("en") : language)
        + QStringLiteral(".md");
    return QString::fromUtf8(readAll(kSourceDir + QStringLiteral("/resources/manuals/") + name));
}

// The names of the pictures a source shows, in order.
QStringList figureNames(const QString &source)
{
    QStringList names;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = kFigureLine.match(line);
        if (match.hasMatch())
            names << match.captured(2);
    }
    return names;
}

// The captions a source quotes by name, as "kName" or "kStyleListbox:3".
QStringList placeholders(const QString &source)
{
    QStringList names;
    auto it = kPlaceholder.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1) + (match.captured(2).isEmpty() ? QString() : QLatin1Char(':') + match.captured(2));
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// The caption a placeholder stands for in a caption table.
QString captionOf(const QHash<QString, QString> &table, const QString &name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return normalised(table.value(QStringLiteral("App.") + name));
    const QStringList rows = table.value(QStringLiteral("App.") + name.left(colon)).split(QLatin1Char('\n'));
    const int row = name.mid(colon + 1).toInt();
    return row < rows.size() ? normalised(rows.at(row).section(QLatin1Char('\t'), 1, 1)) : QString();
}

// The pictures folder of a language as the build makes it.
QString picturesOf(const QString &language)
{
    return QDir(kPicturesDir).filePath(language.isEmpty() ? QStringLiteral("en") : language);
}

// Image objects of a PDF.
int countImages(const QByteArray &pdf)
{
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image"));
    const QString text = QString::fromLatin1(pdf);
    int count = 0;
    auto it = image.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// A small picture of two colours with a stated resolution, as the screenshot tool
// writes them.
QByteArray fixturePicture()
{
    QImage picture(240, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(20, 20, 100, 60, QColor(0x1f, 0x3a, 0x5f));
    }
    picture.setDotsPerMeterX(7559);
    picture.setDotsPerMeterY(7559);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestManuals : public QObject
{
    Q_OBJECT

private slots:
    void manualsAreWholePdfs_data();
    void manualsAreWholePdfs();
    void manualsOpenInAPdfReader_data();
    void manualsOpenInAPdfReader();
    void manualsUseTheProgramsCaptions_data();
    void manualsUseTheProgramsCaptions();
    void contentsPointToTheirPages_data();
    void contentsPointToTheirPages();
    void quotedCaptionsAreTheTranslations_data();
    void quotedCaptionsAreTheTranslations();
    void noCaptionQuotedInEnglish_data();
    void noCaptionQuotedInEnglish();
    void picturesExistAndShowSomething_data();
    void picturesExistAndShowSomething();

    void generatorBuildsAManual();
    void generatorFillsInCaptions();
    void generatorPlacesPictures();
    void generatorRefusesBadSources_data();
    void generatorRefusesBadSources();

private:
    static void addManualRows();
};

void TestManuals::addManualRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("ClozeManualV3.pdf") << QString();
    QTest::newRow("Spanish") << QStringLiteral("ClozeManualV3ES.pdf") << QStringLiteral("es");
    QTest::newRow("French") << QStringLiteral("ClozeManualV3FR.pdf") << QStringLiteral("fr");
    QTest::newRow("German") << QStringLiteral("ClozeManualV3DE.pdf") << QStringLiteral("de");
}

void TestManuals::manualsAreWholePdfs_data()
{
    addManualRows();
}

void TestManuals::manualsAreWholePdfs()
{
    QFETCH(QString, file);
    const QString path = QDir(kShareDir).filePath(file);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));
    const QByteArray pdf = readAll(path);
    QVERIFY2(looksLikeWholePdf(pdf), qPrintable(file));
    // Title page, contents and the chapters: several pages, not one.
    const int pages = countPages(pdf);
    QVERIFY2(pages >= 4, qPrintable(QStringLiteral("%1 has %2 pages").arg(file).arg(pages)));
}

void TestManuals::manualsOpenInAPdfReader_data()
{
    addManualRows();
}

void TestManuals::manualsOpenInAPdfReader()
{
    QFETCH(QString, file);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    const QString path = QDir(kShareDir).filePath(file);
    QByteArray out, err;
    QCOMPARE(run(tool, {path}, &out, &err), 0);
    QVERIFY2(err.trimmed().isEmpty(), err.constData()); // no repaired or broken objects
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(out));
    QVERIFY(pages.hasMatch());
    QCOMPARE(pages.captured(1).toInt(), countPages(readAll(path)));
    QVERIFY(out.contains("A4"));
}

void TestManuals::manualsUseTheProgramsCaptions_data()
{
    addManualRows();
}

void TestManuals::manualsUseTheProgramsCaptions()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString text = pdfText(QDir(kShareDir).filePath(file));
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QHash<QString, QString> table = captions(language);
    if (table.isEmpty())
        QSKIP("the translation files are not there");

    // Every worksheet style by the name the style list shows.
    const QStringList rows = table.value(QStringLiteral("App.kStyleListbox")).split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 13);
    for (const QString &row : rows) {
        const QString name = normalised(row.section(QLatin1Char('\t'), 1, 1));
        QVERIFY2(text.contains(name), qPrintable(QStringLiteral("%1 does not name the style \"%2\"").arg(file, name)));
    }

    // The commands a teacher looks for, by their menu and button captions.
    const QStringList keys{
        QStringLiteral("App.kFileOpen"), QStringLiteral("App.kFileOpenText"), QStringLiteral("App.kFileSaveCloze"),
        QStringLiteral("App.kFileSaveHTML"), QStringLiteral("App.kFileExport"), QStringLiteral("App.kFilePageSetup"),
        QStringLiteral("App.kFilePrint"), QStringLiteral("App.kClozeEditEdit"), QStringLiteral("App.kClozeEditRemoveWord"),
        QStringLiteral("App.kClozeEditRemoveNth"), QStringLiteral("App.kClozeEditReset"), QStringLiteral("App.kCustomListsNew"),
        QStringLiteral("App.kCustomListsEdit"), QStringLiteral("App.kCustomListsUse"), QStringLiteral("App.kOptionsPlayer"),
        QStringLiteral("App.kTBRemoveNth"), QStringLiteral("App.kTBinfo"), QStringLiteral("App.kCreateMsg4"),
        QStringLiteral("App.kCreateMsg6"), QStringLiteral("App.kCreateMsg9"), QStringLiteral("App.kCreateMsg10"),
        QStringLiteral("App.kPrintMsg7"), QStringLiteral("App.kPrintMsg10"), QStringLiteral("App.kTitleLayoutEd"),
        QStringLiteral("App.kOpenPictureFile")};
    for (const QString &key : keys) {
        const QString caption = normalised(table.value(key));
        QVERIFY2(!caption.isEmpty(), qPrintable(key));
        QVERIFY2(text.contains(caption), qPrintable(QStringLiteral("%1 does not mention \"%2\" (%3)").arg(file, caption, key)));
    }
}

void TestManuals::contentsPointToTheirPages_data()
{
    addManualRows();
}

// Every line of the contents page names a heading and a page number; that page shows
// the heading.
void TestManuals::contentsPointToTheirPages()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString path = QDir(kShareDir).filePath(file);
    QHash<int, QString> pages;
    auto pageText = [&](int page, bool layout) {
        if (!layout && pages.contains(page))
            return pages.value(page);
        QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page)};
        if (layout)
            arguments << QStringLiteral("-layout");
        QByteArray out;
        run(tool, arguments << path << QStringLiteral("-"), &out);
        const QString text = QString::fromUtf8(out);
        if (!layout)
            pages.insert(page, text);
        return text;
    };

    static const QRegularExpression entry(QStringLiteral("^\\s*(\\S.*?)\\s{2,}(\\d+)\\s*$"));
    // The contents run from page 2 up to the page of the first chapter they name.
    int entries = 0;
    int lastPage = 0;
    int firstChapterPage = 0;
    QStringList chapters;
    QList<QPair<int, QString>> indented;
    for (int contentsPage = 2; firstChapterPage == 0 || contentsPage < firstChapterPage; ++contentsPage) {
        QVERIFY2(contentsPage < 8, "the contents never end");
        const QStringList lines = pageText(contentsPage, true).split(QLatin1Char('\n'));
        for (const QString &line : lines.mid(1)) { // the first line is the running header
            const QRegularExpressionMatch match = entry.match(line);
            if (!match.hasMatch())
                continue;
            ++entries;
            const QString heading = normalised(match.captured(1));
            const int page = match.captured(2).toInt();
            if (firstChapterPage == 0)
                firstChapterPage = page;
            QVERIFY2(page >= lastPage, qPrintable(heading)); // in page order
            lastPage = page;
            QVERIFY2(normalised(pageText(page, false)).contains(heading),
                     qPrintable(QStringLiteral("\"%1\" is not on page %2").arg(heading).arg(page)));
            indented << qMakePair(int(line.indexOf(match.captured(1))), heading);
        }
    }
    QVERIFY2(entries >= 10, qPrintable(QString::number(entries)));
    // Chapters stand further left than their sections.
    int chapterIndent = INT_MAX;
    for (const auto &line : std::as_const(indented))
        chapterIndent = std::min(chapterIndent, line.first);
    for (const auto &line : std::as_const(indented))
        if (line.first == chapterIndent)
            chapters << line.second;
    // Every chapter of the source is in the contents.
    int chapterCount = 0;
    for (const QString &line : sourceText(language).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("# ")))
            ++chapterCount;
    QCOMPARE(chapters.size(), chapterCount);
}

void TestManuals::quotedCaptionsAreTheTranslations_data()
{
    addManualRows();
}

// The translated manuals quote the program's captions by name; each one must read in
// the PDF as that language's translation has it. The English manual spells them out:
// every caption the translations quote must be in it, as the program shows it.
void TestManuals::quotedCaptionsAreTheTranslations()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString text = pdfText(QDir(kShareDir).filePath(file));
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QHash<QString, QString> table = captions(language);
    QVERIFY(!table.isEmpty());

    QStringList names;
    if (language.isEmpty()) {
        for (const QString &other : {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")})
            for (const QString &name : placeholders(sourceText(other)))
                if (!names.contains(name))
                    names << name;
        QVERIFY(placeholders(sourceText(QString())).isEmpty());
    } else {
        names = placeholders(sourceText(language));
    }
    QVERIFY2(names.size() >= 60, qPrintable(QString::number(names.size())));
    // A caption may be broken across two lines after a hyphen or a slash.
    const QString joined = QString(text).remove(QLatin1Char(' '));
    for (const QString &name : std::as_const(names)) {
        const QString caption = captionOf(table, name);
        QVERIFY2(!caption.isEmpty(), qPrintable(name));
        QVERIFY2(joined.contains(QString(caption).remove(QLatin1Char(' '))), qPrintable(QStringLiteral("%1 does not show \"%2\" (%3)").arg(file, caption, name)));
    }
    // No markup of the source is left over.
    for (const char *markup : {"{{", "}}", "![", "](", "**", "OBLENTAFIGURE"})
        QVERIFY2(!text.contains(QLatin1String(markup)), markup);
}

void TestManuals::noCaptionQuotedInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << QStringLiteral("es");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("German") << QStringLiteral("de");
}

// A translated manual that quotes a caption in English sends the teacher looking for a
// button the translated program does not have: every caption it sets in bold that is
// an English text of the table must be quoted by name.
void TestManuals::noCaptionQuotedInEnglish()
{
    QFETCH(QString, language);
    const QHash<QString, QString> english = captions(QString());
    const QHash<QString, QString> translated = captions(language);
    QVERIFY(!english.isEmpty() && !translated.isEmpty());
    QHash<QString, QString> translatedCaptions; // English caption -> key, where the language reads otherwise
    for (auto it = english.constBegin(); it != english.constEnd(); ++it)
        if (normalised(translated.value(it.key())) != normalised(it.value()))
            translatedCaptions.insert(normalised(it.value()), it.key());

    static const QRegularExpression bold(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    auto it = bold.globalMatch(sourceText(language));
    while (it.hasNext()) {
        const QString quoted = normalised(it.next().captured(1));
        QVERIFY2(!translatedCaptions.contains(quoted),
                 qPrintable(QStringLiteral("manual-%1.md quotes \"%2\" in English: write {{%3}}")
                                .arg(language, quoted, translatedCaptions.value(quoted).mid(4))));
    }
}

void TestManuals::picturesExistAndShowSomething_data()
{
    addManualRows();
}

// Every picture a manual shows was made by the build for its language, shows more
// than one colour, and is in the PDF.
void TestManuals::picturesExistAndShowSomething()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QStringList names = figureNames(sourceText(language));
    // The windows a teacher meets, and a page of each worksheet style.
    QVERIFY2(names.size() >= 30, qPrintable(QString::number(names.size())));
    for (int style = 1; style <= 13; ++style)
        QVERIFY(names.contains(QStringLiteral("worksheet-%1").arg(style, 2, 10, QLatin1Char('0'))));
    for (const char *window : {"main-window", "text-editor", "remove-nth", "remove-word", "list-editor",
                               "player-options", "picture-window", "screen-font", "about", "about-credits",
                               "splash", "layout-editor", "layout-editor-picture", "print-info", "text-formats",
                               "readability"})
        QVERIFY2(names.contains(QLatin1String(window)), window);

    // The same pictures in every language: a manual never lacks one that another shows.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
             [] { const QStringList english = figureNames(sourceText(QString()));
                  return QSet<QString>(english.cbegin(), english.cend()); }());

    QSet<QString> distinct;
    for (const QString &name : names) {
        const QString path = QDir(picturesOf(language)).filePath(name + QStringLiteral(".png"));
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path + QStringLiteral(" is missing or unreadable")));
        QVERIFY2(picture.width() >= 100 && picture.height() >= 40, qPrintable(path));
        QVERIFY2(picture.dotsPerMeterX() > 3000, qPrintable(path)); // its resolution is stated
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < rgb.height() && colours.size() < 3; y += 3)
            for (int x = 0; x < rgb.width() && colours.size() < 3; x += 3)
                colours.insert(rgb.pixel(x, y));
        QVERIFY2(colours.size() >= 3, qPrintable(path + QStringLiteral(" is blank")));
        distinct.insert(name);
    }
    const int images = countImages(readAll(QDir(kShareDir).filePath(file)));
    QVERIFY2(images >= distinct.size(), qPrintable(QStringLiteral("%1 holds %2 pictures").arg(file).arg(images)));
}

void TestManuals::generatorBuildsAManual()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("small.md"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // CRLF line ends and a byte-order mark, as an editor on another system may leave them.
        QByteArray text = "\xEF\xBB\xBF---\r\ntitle: Oblenta\r\nsubtitle: Probe\r\nedition: Version %VERSION%\r\n"
                          "contents: Contents\r\npage: Page\r\n---\r\n\r\n# First chapter\r\n\r\n";
        for (int i = 0; i < 60; ++i)
            text += "A paragraph long enough to wrap over more than one line of the page, so that the chapter fills pages.\r\n\r\n";
        text += "## A section\r\n\r\nText `{1}________________` and more.\r\n\r\n# Second chapter\r\n\r\n| A | B |\r\n|---|---|\r\n| x | y |\r\n";
        QVERIFY(file.write(text) == text.size());
    }
    const QString output = dir.filePath(QStringLiteral("small.pdf"));
    QByteArray err;
    QCOMPARE(run(kGenerator, {QStringLiteral("--version"), QStringLiteral("9.8.7"), QStringLiteral("--input"), source,
                              QStringLiteral("--output"), output}, nullptr, &err), 0);
    const QByteArray pdf = readAll(dir.filePath(QStringLiteral("small.pdf")));
    QVERIFY(looksLikeWholePdf(pdf));
    // Title page, contents, at least two pages of the first chapter, the second chapter.
    QVERIFY2(countPages(pdf) >= 5, qPrintable(QString::number(countPages(pdf))));

    const QString text = pdfText(dir.filePath(QStringLiteral("small.pdf")));
    if (!text.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("Version 9.8.7")));
        QVERIFY(text.contains(QStringLiteral("{1}________________")));
        QVERIFY(!text.contains(QStringLiteral("%VERSION%")));
        QVERIFY(!text.contains(QStringLiteral("subtitle:")));
    }
}

void TestManuals::generatorFillsInCaptions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("captions.ts"));
    const QString source = dir.filePath(QStringLiteral("captions.md"));
    const QString output = dir.filePath(QStringLiteral("captions.pdf"));
    QVERIFY(writeFile(ts, kFixtureTs));
    QVERIFY(writeFile(source, kFixtureHeader
                                  + "# {{kStyleListbox:1}}\n\nPress **{{kTBPrint}}**; choose {{kCreateMsg10}}; then {{ App.kFileQuit }}."
                                    " Gaps: **{{kPrintMsg8}}** Style {{kStyleListbox:0}}.\n"));
    QByteArray err;
    QCOMPARE(run(kGenerator, {QStringLiteral("--input"), source, QStringLiteral("--captions"), ts,
                              QStringLiteral("--output"), output}, nullptr, &err), 0);
    QVERIFY(looksLikeWholePdf(readAll(output)));

    const QString text = pdfText(output);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Markdown characters in a caption stay text; an unfinished translation shows the
    // English text; a caption set on two lines reads as one; a style row by its name.
    QVERIFY2(text.contains(QStringLiteral("Press Imprimir; choose Mostrar # *letras*; then Quit.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Gaps: Presentaci\u00f3n de los huecos: Style Uno.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Dos & m\u00e1s")), qPrintable(text)); // the chapter, in the contents too
    QVERIFY(!text.contains(QStringLiteral("{{")));
}

void TestManuals::generatorPlacesPictures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("pictures/shot.png")), fixturePicture()));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("captions.ts")), kFixtureTs));
    const QString source = dir.filePath(QStringLiteral("pictures.md"));
    const QString output = dir.filePath(QStringLiteral("pictures.pdf"));
    QVERIFY(writeFile(source, kFixtureHeader
                                  + "# Chapter\n\nText before.\n\n![The {{kTBPrint}} window](shot)\n\nText after.\n\n"
                                    "## Small\n\n![A *small* copy](shot \"20%\")\n"));
    QByteArray err;
    QCOMPARE(run(kGenerator, {QStringLiteral("--input"), source, QStringLiteral("--captions"),
                              dir.filePath(QStringLiteral("captions.ts")), QStringLiteral("--images"),
                              dir.filePath(QStringLiteral("pictures")), QStringLiteral("--output"), output},
                 nullptr, &err), 0);
    const QByteArray pdf = readAll(output);
    QVERIFY(looksLikeWholePdf(pdf));
    QVERIFY(countImages(pdf) >= 1);

    const QString text = pdfText(output);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // The caption under the picture, with its program caption filled in and its
    // Markdown characters as plain text; the source's markup is gone.
    QVERIFY2(text.contains(QStringLiteral("Text before. The Imprimir window Text after.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("A *small* copy")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("![")));
    QVERIFY(!text.contains(QStringLiteral("OBLENTAFIGURE")));
}

void TestManuals::generatorRefusesBadSources_data()
{
    QTest::addColumn<QByteArray>("source");   // empty: the input file does not exist
    QTest::addColumn<QByteArray>("captions"); // empty: no --captions; "missing": a file that does not exist
    QTest::addColumn<QByteArray>("pictures"); // empty: no --images; else the folder holds "shot.png"

    const QByteArray header = kFixtureHeader;
    QTest::newRow("missing file") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("no header block") << QByteArray("# Chapter\n\nText.\n") << QByteArray() << QByteArray();
    QTest::newRow("header not closed") << QByteArray("---\ntitle: Oblenta\n\n# Chapter\n") << QByteArray() << QByteArray();
    QTest::newRow("header line without a key") << QByteArray("---\njust words\n---\n# Chapter\n") << QByteArray() << QByteArray();
    QTest::newRow("required key missing") << QByteArray("---\ntitle: Oblenta\nsubtitle: Probe\n---\n# Chapter\n") << QByteArray() << QByteArray();
    QTest::newRow("no body") << QByteArray(header + "\n   \n") << QByteArray() << QByteArray();
    QTest::newRow("caption without a translation file") << QByteArray(header + "# {{kTBPrint}}\n") << QByteArray() << QByteArray();
    QTest::newRow("unknown caption") << QByteArray(header + "# {{kNoSuchCaption}}\n") << kFixtureTs << QByteArray();
    QTest::newRow("style row out of range") << QByteArray(header + "# {{kStyleListbox:2}}\n") << kFixtureTs << QByteArray();
    QTest::newRow("malformed placeholder") << QByteArray(header + "# {{kTBPrint\n") << kFixtureTs << QByteArray();
    QTest::newRow("translation file missing") << QByteArray(header + "# {{kTBPrint}}\n") << QByteArray("missing") << QByteArray();
    QTest::newRow("translation file damaged") << QByteArray(header + "# {{kTBPrint}}\n") << kFixtureTs.left(kFixtureTs.size() / 2) << QByteArray();
    QTest::newRow("picture missing") << QByteArray(header + "# C\n\n![A window](no-such-shot)\n") << QByteArray()
                                     << QByteArray("folder");
    QTest::newRow("picture without a folder") << QByteArray(header + "# C\n\n![A window](shot)\n") << QByteArray()
                                              << QByteArray();
    QTest::newRow("picture inside a line") << QByteArray(header + "# C\n\nSee ![A window](shot) here.\n")
                                           << QByteArray() << QByteArray("folder");
    QTest::newRow("picture without a caption") << QByteArray(header + "# C\n\n![](shot)\n") << QByteArray()
                                               << QByteArray("folder");
    QTest::newRow("picture name with a path") << QByteArray(header + "# C\n\n![A window](../shot)\n")
                                              << QByteArray() << QByteArray("folder");
    QTest::newRow("picture in a list") << QByteArray(header + "# C\n\n- item\n  ![A window](shot)\n") << QByteArray()
                                       << QByteArray("folder");
    QTest::newRow("picture width out of range") << QByteArray(header + "# C\n\n![A window](shot \"5%\")\n")
                                                << QByteArray() << QByteArray("folder");
}

void TestManuals::generatorRefusesBadSources()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, captions);
    QFETCH(QByteArray, pictures);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("bad.md"));
    if (!source.isEmpty())
        QVERIFY(writeFile(input, source));
    QStringList arguments{QStringLiteral("--input"), input};
    if (!captions.isEmpty()) {
        const QString ts = dir.filePath(QStringLiteral("captions.ts"));
        if (captions != "missing")
            QVERIFY(writeFile(ts, captions));
        arguments << QStringLiteral("--captions") << ts;
    }
    if (!pictures.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("pictures/shot.png")), fixturePicture()));
        arguments << QStringLiteral("--images") << dir.filePath(QStringLiteral("pictures"));
    }
    // A manual from an earlier build stays whole when the new one cannot be made.
    const QString output = dir.filePath(QStringLiteral("manual.pdf"));
    QVERIFY(writeFile(output, "earlier manual"));
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    const QByteArray picture = readAll(dir.filePath(QStringLiteral("pictures/shot.png")));
    arguments << QStringLiteral("--output") << output;

    QByteArray err;
    QVERIFY(run(kGenerator, arguments, nullptr, &err) > 0);
    QVERIFY2(!err.trimmed().isEmpty(), "the generator says nothing about the failure");
    QCOMPARE(readAll(output), QByteArray("earlier manual"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before); // no half-written file left behind
    QCOMPARE(readAll(dir.filePath(QStringLiteral("pictures/shot.png"))), picture);
}

QTEST_GUILESS_MAIN(TestManuals)
#include "test_manuals.moc"
