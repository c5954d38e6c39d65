// The user manuals: the four PDFs that the build puts into the resource folder, and
// the build-time generator that makes them.
#include <QByteArray>
#include <QDir>
#include <QFile>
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

// The text of a PDF through pdftotext, with all runs of white space made single
// blanks (a caption may be broken across lines). Empty when pdftotext is missing.
QString pdfText(const QString &pdfPath)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QByteArray out;
    if (run(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}, &out) != 0)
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

    void generatorBuildsAManual();
    void generatorFillsInCaptions();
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
        QStringLiteral("App.kPrintMsg7"), QStringLiteral("App.kPrintMsg10"), QStringLiteral("App.kTitleLayoutEd")};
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
    const QStringList lines = pageText(2, true).split(QLatin1Char('\n'));
    int entries = 0;
    int lastPage = 0;
    for (const QString &line : lines.mid(1)) { // the first line is the running header
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            continue;
        ++entries;
        const QString heading = normalised(match.captured(1));
        const int page = match.captured(2).toInt();
        QVERIFY2(page >= lastPage, qPrintable(heading)); // in page order
        lastPage = page;
        QVERIFY2(normalised(pageText(page, false)).contains(heading),
                 qPrintable(QStringLiteral("\"%1\" is not on page %2").arg(heading).arg(page)));
    }
    QVERIFY2(entries >= 10, qPrintable(QString::number(entries)));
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

void TestManuals::generatorRefusesBadSources_data()
{
    QTest::addColumn<QByteArray>("source");   // empty: the input file does not exist
    QTest::addColumn<QByteArray>("captions"); // empty: no --captions; "missing": a file that does not exist

    const QByteArray header = kFixtureHeader;
    QTest::newRow("missing file") << QByteArray() << QByteArray();
    QTest::newRow("no header block") << QByteArray("# Chapter\n\nText.\n") << QByteArray();
    QTest::newRow("header not closed") << QByteArray("---\ntitle: Oblenta\n\n# Chapter\n") << QByteArray();
    QTest::newRow("header line without a key") << QByteArray("---\njust words\n---\n# Chapter\n") << QByteArray();
    QTest::newRow("required key missing") << QByteArray("---\ntitle: Oblenta\nsubtitle: Probe\n---\n# Chapter\n") << QByteArray();
    QTest::newRow("no body") << QByteArray(header + "\n   \n") << QByteArray();
    QTest::newRow("caption without a translation file") << QByteArray(header + "# {{kTBPrint}}\n") << QByteArray();
    QTest::newRow("unknown caption") << QByteArray(header + "# {{kNoSuchCaption}}\n") << kFixtureTs;
    QTest::newRow("style row out of range") << QByteArray(header + "# {{kStyleListbox:2}}\n") << kFixtureTs;
    QTest::newRow("malformed placeholder") << QByteArray(header + "# {{kTBPrint\n") << kFixtureTs;
    QTest::newRow("translation file missing") << QByteArray(header + "# {{kTBPrint}}\n") << QByteArray("missing");
    QTest::newRow("translation file damaged") << QByteArray(header + "# {{kTBPrint}}\n") << kFixtureTs.left(kFixtureTs.size() / 2);
}

void TestManuals::generatorRefusesBadSources()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, captions);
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
    // A manual from an earlier build stays whole when the new one cannot be made.
    const QString output = dir.filePath(QStringLiteral("manual.pdf"));
    QVERIFY(writeFile(output, "earlier manual"));
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    arguments << QStringLiteral("--output") << output;

    QByteArray err;
    QVERIFY(run(kGenerator, arguments, nullptr, &err) > 0);
    QVERIFY2(!err.trimmed().isEmpty(), "the generator says nothing about the failure");
    QCOMPARE(readAll(output), QByteArray("earlier manual"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before); // no half-written file left behind
}

QTEST_GUILESS_MAIN(TestManuals)
#include "test_manuals.moc"
