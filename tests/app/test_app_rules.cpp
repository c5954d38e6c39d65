// Rules of the application shell that need no running program: window geometry,
// version comparison, the user's language and manual, file types, the page-setup
// text and the number reading of the preferences file.
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"
#include "app/PageSetupText.h"
#include "app/PreferencesText.h"
#include "app/StartupRules.h"

#include "ScriptedUiServices.h"

#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

class TestAppRules : public QObject
{
    Q_OBJECT
private slots:
    // QStandardPaths test mode moves standard locations, such as the documents folder, under a
    // test folder. Rules that look there therefore never read or write the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void mainWindowSize_data();
    void mainWindowSize();
    void placeMainWindowPutsCornerAtAvailableArea();
    void frameKeptInsideTheArea_data();
    void frameKeptInsideTheArea();
    void minimumContentSize_data();
    void minimumContentSize();
    void compareVersions_data();
    void compareVersions();
    void findLocale_data();
    void findLocale();
    void manualChoice_data();
    void manualChoice();
    void fileTypesDeclaredOnce();
    void fileTypeFiltersAndDrops_data();
    void fileTypeFiltersAndDrops();
    void saveDialogDefaultSuffix_data();
    void saveDialogDefaultSuffix();
    void pageSetupRoundTrip_data();
    void pageSetupRoundTrip();
    void pageSetupRejectsDamagedText_data();
    void pageSetupRejectsDamagedText();
    void lineToInteger_data();
    void lineToInteger();
};

// Columns: the available screen area, the window's own minimum and maximum sizes, and the size
// expected. Up to 1920 wide the rows fit width minus 20 and height minus 23, so 1440 x 875 gives
// 1420 x 852. Past 1920 they fit three quarters of the width, and a height that is the smaller of
// 0.85 H and 0.65 W. For example, 2560 x 1415 gives 1920 x 1202, and 1921 x 1055 gives 1440 x 896.
void TestAppRules::mainWindowSize_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("expected");
    // The widest Qt limits set no bound on the window, so in these rows only the area decides the
    // size.
    const QSize none(0, 0);
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("1440 wide") << QRect(0, 25, 1440, 875) << none << unlimited << QSize(1420, 852);
    QTest::newRow("exactly 1920 uses the first rule") << QRect(0, 25, 1920, 1055) << none << unlimited
                                                      << QSize(1900, 1032);
    QTest::newRow("1921 uses the second rule") << QRect(0, 25, 1921, 1055) << none << unlimited << QSize(1440, 896);
    QTest::newRow("2560 by 1415") << QRect(0, 25, 2560, 1415) << none << unlimited << QSize(1920, 1202);
    QTest::newRow("2560 by 1600") << QRect(0, 25, 2560, 1600) << none << unlimited << QSize(1920, 1360);
    // The area starts 80 pixels in: 1360 - 20 - 80 = 1260, so this row takes the left offset off
    // as well as the 20-pixel margin. The height is 875 - 23 = 852 as before.
    QTest::newRow("dock on the left narrows") << QRect(80, 25, 1360, 875) << none << unlimited << QSize(1260, 852);
    // For 2000 x 2000, the height 0.85 x 2000 = 1700 would exceed 0.65 x 2000 = 1300, so 1300 is
    // used. The width is 0.75 x 2000 = 1500.
    QTest::newRow("tall wide screen keeps 0.65 W") << QRect(0, 0, 2000, 2000) << none << unlimited
                                                   << QSize(1500, 1300);
    // The height is read back from the window, after its own limits.
    QTest::newRow("maximum height read back") << QRect(0, 25, 2560, 1600) << none << QSize(3200, 1000)
                                              << QSize(1920, 1000);
    // Here the width is 0.75 x 3000 = 2250, and the height comes out at the window's 1800 maximum,
    // which equals 0.9 x 2000.
    QTest::newRow("limited height within 0.9 H") << QRect(0, 0, 3000, 2000) << none << QSize(3200, 1800)
                                                 << QSize(2250, 1800);
    // The 1420 width already passes the 1024 minimum. The 852 height is raised to the 900 minimum,
    // which is beyond the area's 875.
    QTest::newRow("minimum size applies") << QRect(0, 25, 1440, 875) << QSize(1024, 900) << unlimited
                                          << QSize(1420, 900);
}

// Checks the rule twice: once as a pure function, and once on a real widget given the same limits
// and placed. Both must give the same size, so placing adds nothing to the size rule.
void TestAppRules::mainWindowSize()
{
    QFETCH(QRect, available);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QSize, expected);
    QCOMPARE(StartupRules::MainWindowSize(available, minimum, maximum), expected);
    // The start-up places a window of those limits at that size.
    QWidget window;
    // The limits are set before placing, because the height the widget holds afterwards is what
    // the placement reads back.
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
    StartupRules::PlaceMainWindow(&window, available);
    QCOMPARE(window.size(), expected);
}

// Only the top-left corner is checked here besides the size: the window lands exactly at the
// area's offset corner (80, 25). In the second part, 0.85 x 1600 = 1360 is asked for, but the
// widget's own 1000 maximum height wins.
void TestAppRules::placeMainWindowPutsCornerAtAvailableArea()
{
    QWidget w;
    StartupRules::PlaceMainWindow(&w, QRect(80, 25, 1360, 875));
    QCOMPARE(w.size(), QSize(1260, 852));
    QCOMPARE(w.pos(), QPoint(80, 25));
    // The read-back uses the height the window holds after its own limits.
    QWidget limited;
    limited.setMaximumHeight(1000);
    StartupRules::PlaceMainWindow(&limited, QRect(0, 25, 2560, 1600));
    QCOMPARE(limited.size(), QSize(1920, 1000));
}

// A window manager's frame around the placed window must not push the window's
// bottom (its status line) or right edge out of the available area.
void TestAppRules::frameKeptInsideTheArea_data()
{
    // Columns: the frame as the window manager reports it, the client size inside it, the area,
    // and the fitted client size. Each row's client shrinks by as much as the frame passes the
    // area's bottom or right edge. In the first row the frame ends at 1027 against 1000, so 27
    // comes off: 1000 becomes 973. In the panel row the frame ends at 27 + 747 = 774 against 27 +
    // 741 = 768, so 717 becomes 711.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("fitted");
    // 1600 x 1000 screen, no panel: client 1580 x 1000 under a 25-pixel title bar.
    QTest::newRow("title bar below the edge") << QRect(0, 0, 1582, 1027) << QSize(1580, 1000)
                                              << QRect(0, 0, 1600, 1000) << QSize(1580, 973);
    // A laptop with a top panel.
    QTest::newRow("panel and title bar") << QRect(0, 27, 1346, 747) << QSize(1346, 717)
                                         << QRect(0, 27, 1366, 741) << QSize(1346, 711);
    // The frame is 1700 wide against a 1600 area, 100 too wide, so the 1690 client becomes 1590.
    // The 830-pixel frame height fits, so the height is untouched.
    QTest::newRow("frame too wide") << QRect(0, 0, 1700, 830) << QSize(1690, 800) << QRect(0, 0, 1600, 1000)
                                    << QSize(1590, 800);
    // The frame bottom is 25 + 880 = 905 and the area bottom is 25 + 875 = 900, so 5 comes off:
    // 852 becomes 847.
    QTest::newRow("frame 5 pixels too tall") << QRect(0, 25, 1422, 880) << QSize(1420, 852)
                                             << QRect(0, 25, 1440, 875) << QSize(1420, 847);
    // The frame ends at 25 + 870 = 895, inside 900, so the client keeps its size.
    QTest::newRow("framed window already inside") << QRect(0, 25, 1422, 870) << QSize(1420, 852)
                                                  << QRect(0, 25, 1440, 875) << QSize(1420, 852);
    QTest::newRow("no frame, fits") << QRect(0, 25, 1420, 852) << QSize(1420, 852) << QRect(0, 25, 1440, 875)
                                    << QSize(1420, 852);
    // A null frame rectangle, as before the window manager has framed the window, leaves the
    // client as it is.
    QTest::newRow("frame not known yet") << QRect() << QSize(1420, 852) << QRect(0, 25, 1440, 875)
                                         << QSize(1420, 852);
}

void TestAppRules::frameKeptInsideTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, client);
    QFETCH(QRect, available);
    QFETCH(QSize, fitted);
    QCOMPARE(StartupRules::FittedClientSize(frame, client, available), fitted);
}

// The main window's smallest content is its design size where the screen holds it,
// and no more than the screen leaves beside menu bar, toolbar and frame elsewhere.
void TestAppRules::minimumContentSize_data()
{
    // Columns: the area, the size taken up around the content, and the expected minimum. Each side
    // is cut to the area minus what is around it, never above the design size and never below 640
    // x 480. For example, 768 - 90 = 678, and with a panel 1024 - 4 = 1020 and 741 - 120 = 621.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("around");
    QTest::addColumn<QSize>("expected");
    const QSize design(1024, 768);
    QTest::newRow("large screen keeps the design") << QRect(0, 25, 1440, 875) << QSize(0, 90) << design;
    // Here 858 - 90 = 768 reaches the design height exactly, with nothing to spare.
    QTest::newRow("exactly enough") << QRect(0, 0, 1024, 858) << QSize(0, 90) << design;
    QTest::newRow("1024 by 768") << QRect(0, 0, 1024, 768) << QSize(0, 90) << QSize(1024, 678);
    QTest::newRow("panel and frame") << QRect(0, 27, 1024, 741) << QSize(4, 120) << QSize(1020, 621);
    // 600 x (400 - 90) = 600 x 310 falls under the floor on both sides, so the floor of 640 x 480
    // is returned.
    QTest::newRow("tiny screen stops at the floor") << QRect(0, 0, 600, 400) << QSize(0, 90) << QSize(640, 480);
    // A null area rectangle keeps the design size unchanged.
    QTest::newRow("area not known") << QRect() << QSize(0, 90) << design;
}

void TestAppRules::minimumContentSize()
{
    QFETCH(QRect, available);
    QFETCH(QSize, around);
    QFETCH(QSize, expected);
    // The design size passed here must match the design constant in the data slot.
    QCOMPARE(StartupRules::MinimumContentSize(QSize(1024, 768), around, available), expected);
}

void TestAppRules::compareVersions_data()
{
    // The theme column is 1 when the version compares not below 12.0.0, and 0 otherwise.
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("theme");
    QTest::newRow("12.0.0") << "12.0.0" << 1;
    QTest::newRow("14.2.1") << "14.2.1" << 1;
    QTest::newRow("11.7.10") << "11.7.10" << 0;
    QTest::newRow("10.15.7 (not a text comparison)") << "10.15.7" << 0;
    // A bare "12" has no minor or patch parts and still counts as not below 12.0.0.
    QTest::newRow("12") << "12" << 1;
    // As text, '9' sorts after '1', so a string comparison would put 9.9.9 above 12.0.0. The
    // expected 0 here needs each part compared as a number.
    QTest::newRow("9.9.9") << "9.9.9" << 0;
}

void TestAppRules::compareVersions()
{
    QFETCH(QString, version);
    QFETCH(int, theme);
    // Equal and greater both map to 1, so only the sign of the result matters, not its size.
    QCOMPARE(StartupRules::CompareVersions(version, QStringLiteral("12.0.0")) >= 0 ? 1 : 0, theme);
}

void TestAppRules::findLocale_data()
{
    // Most identifiers keep only the language before the first underscore, and the "@euro"
    // modifier goes with the region. pt_BR is kept whole, and so is each zh identifier shown,
    // including zh_HK. Identifiers with no underscore, such as "en", "C" and the empty string,
    // come back unchanged.
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("code");
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("de_DE@euro") << "de_DE@euro" << "de";
    QTest::newRow("es_419") << "es_419" << "es";
    QTest::newRow("pt_PT") << "pt_PT" << "pt";
    QTest::newRow("pt_BR kept whole") << "pt_BR" << "pt_BR";
    QTest::newRow("zh_CN kept whole") << "zh_CN" << "zh_CN";
    QTest::newRow("zh-Hant_TW kept whole") << "zh-Hant_TW" << "zh-Hant_TW";
    QTest::newRow("zh_HK begins with zh") << "zh_HK" << "zh_HK";
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("C") << "C" << "C";
    QTest::newRow("empty") << "" << "";
}

void TestAppRules::findLocale()
{
    QFETCH(QString, identifier);
    QFETCH(QString, code);
    // The pure function is checked on the string first. FindLocale must then return the same code
    // once the scripted services built here carry that locale.
    QCOMPARE(Globals::FindLocaleOf(identifier), code);
    ScriptedUiServices ui;
    ui.locale = identifier;
    QCOMPARE(Globals::FindLocale(), code);
}

void TestAppRules::manualChoice_data()
{
    // Spanish, French and German locales get their own manuals, and upper-case "ES" matches too,
    // so case is ignored. pt_BR, zh_CN, English and the empty locale all fall back to the plain
    // manual.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");
    QTest::newRow("es_ES") << "es_ES" << "ClozeManualV3ES.pdf";
    QTest::newRow("fr_CA") << "fr_CA" << "ClozeManualV3FR.pdf";
    QTest::newRow("de_AT") << "de_AT" << "ClozeManualV3DE.pdf";
    QTest::newRow("ES upper case") << "ES" << "ClozeManualV3ES.pdf";
    QTest::newRow("pt_BR") << "pt_BR" << "ClozeManualV3.pdf";
    QTest::newRow("zh_CN") << "zh_CN" << "ClozeManualV3.pdf";
    QTest::newRow("en_GB") << "en_GB" << "ClozeManualV3.pdf";
    QTest::newRow("empty") << "" << "ClozeManualV3.pdf";
}

void TestAppRules::manualChoice()
{
    QFETCH(QString, locale);
    QFETCH(QString, manual);
    // Chains the locale reduction and the manual choice, as the Help command does.
    QCOMPARE(App::ManualFileName(Globals::FindLocaleOf(locale)), manual);
}

// After Clear each accessor gives a null pointer. After Initialize the same pointer comes back on
// every call, with the fixed fields checked below.
void TestAppRules::fileTypesDeclaredOnce()
{
    FileTypes::Clear();
    QVERIFY(!FileTypes::oblentafile());
    QVERIFY(!FileTypes::Text());
    FileTypes::Initialize();
    const FileTypes::FileTypePtr doc = FileTypes::oblentafile();
    QVERIFY(doc);
    QCOMPARE(FileTypes::oblentafile(), doc);
    QVERIFY(doc->Registered);
    QCOMPARE(doc->Name, QStringLiteral("Oblenta File"));
    QCOMPARE(doc->MacCreator, QStringLiteral("QDJW"));
    QVERIFY(doc->MacType.isEmpty());
    QVERIFY(!doc->Imported);
    QCOMPARE(FileTypes::ApplicationList()->MacCreator, QStringLiteral("QDJW"));
    // Each of the five declared types leaves its MIMEType field empty.
    for (const auto &t : {FileTypes::oblentafile(), FileTypes::ApplicationList(), FileTypes::ImageJpeg(),
                          FileTypes::Png(), FileTypes::Text()})
        QVERIFY(t->MIMEType.isEmpty());
    // toString gives the type's display name.
    QCOMPARE(doc->toString(), QStringLiteral("Oblenta File"));
}

void TestAppRules::fileTypeFiltersAndDrops_data()
{
    // Columns: the ';'-joined type names, a file path, and whether it is admitted. Rows show that
    // extension matching ignores case (.CLZ), that jpeg admits .jfif, that plain text admits
    // .text, and that a name without an extension is refused here.
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("clztext") << "Oblenta File" << "/tmp/a.clztext" << true;
    QTest::newRow("clz") << "Oblenta File" << "/tmp/a.CLZ" << true;
    // The document type admits only .clztext and .clz, so .txt is refused.
    QTest::newRow("txt is not a document") << "Oblenta File" << "/tmp/a.txt" << false;
    QTest::newRow("list by its name") << "application/list" << "/tmp/words.lst" << true;
    QTest::newRow("jpeg;png admits png") << "image/jpeg;image/png" << "/tmp/p.png" << true;
    QTest::newRow("jpeg;png admits jfif") << "image/jpeg;image/png" << "/tmp/p.jfif" << true;
    QTest::newRow("text admits .text") << "text/plain" << "/tmp/p.text" << true;
    QTest::newRow("no extension") << "text/plain" << "/tmp/README" << false;
}

void TestAppRules::fileTypeFiltersAndDrops()
{
    // Initialize is called first so the types exist even when this slot runs alone or after the
    // Clear above.
    FileTypes::Initialize();
    QFETCH(QString, types);
    QFETCH(QString, file);
    QFETCH(bool, accepted);
    QCOMPARE(FileTypes::Accepts(types, file), accepted);
    // Join keeps argument order and separates with ';', the same format as the types column.
    QCOMPARE(FileTypes::Join(FileTypes::ImageJpeg(), FileTypes::Png()), QStringLiteral("image/jpeg;image/png"));
    QCOMPARE(FileTypes::Join(FileTypes::Png(), FileTypes::ImageJpeg()), QStringLiteral("image/png;image/jpeg"));
    // The filter is the type name followed by its extensions in parentheses, with clztext before
    // clz.
    QCOMPARE(FileTypes::DialogFilter(QStringLiteral("Oblenta File")),
             QStringLiteral("Oblenta File (*.clztext *.clz)"));
}

// A name typed into a save dialog without an extension gets one, so the file is
// admitted by the same type's open dialog afterwards.
void TestAppRules::saveDialogDefaultSuffix_data()
{
    // Columns: the types, the suggested file name, and the suffix expected. A suggestion the
    // filter admits keeps its own extension (".txt" for text). Otherwise the type gives one:
    // clztext for documents, text for plain text. With no filter the suggestion's extension is
    // used, and with neither, the suffix is empty.
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("document") << "Oblenta File" << "Untitled.clztext" << "clztext";
    QTest::newRow("document, no suggestion") << "Oblenta File" << "" << "clztext";
    QTest::newRow("text export keeps .txt") << "text/plain" << "Passage.txt" << "txt";
    QTest::newRow("text, foreign suggestion") << "text/plain" << "list.lst" << "text";
    QTest::newRow("word list") << "application/list" << "Words.lst" << "lst";
    QTest::newRow("no filter") << "" << "Cloze Passage.html" << "html";
    QTest::newRow("nothing at all") << "" << "" << "";
}

void TestAppRules::saveDialogDefaultSuffix()
{
    FileTypes::Initialize();
    QFETCH(QString, types);
    QFETCH(QString, suggested);
    QFETCH(QString, suffix);
    // An empty type list means no filter string at all, not the filter of an empty name.
    const QString filter = types.isEmpty() ? QString() : FileTypes::DialogFilter(types);
    const QString got = FileTypes::DefaultSuffix(filter, suggested);
    QCOMPARE(got, suffix);
    // With a type, a name typed with the chosen suffix must be admitted by that type, so the saved
    // file can be opened again.
    if (!types.isEmpty())
        QVERIFY(FileTypes::Accepts(types, QStringLiteral("/tmp/typed.") + got));
}

void TestAppRules::pageSetupRoundTrip_data()
{
    // Rows cover a standard size in millimetres, a standard size in inches, a custom size in
    // points, and two cases around standard sizes.
    QTest::addColumn<QPageLayout>("layout");
    QTest::newRow("A4 portrait, mm") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                     QMarginsF(12.5, 10, 15, 20), QPageLayout::Millimeter);
    QTest::newRow("Letter landscape, inches") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                              QMarginsF(0.5, 0.75, 0.5, 1), QPageLayout::Inch);
    // The custom page name contains ';', the character that separates fields in the stored text,
    // so the name must come back intact.
    QTest::newRow("custom size, points")
        << QPageLayout(QPageSize(QSizeF(500, 700), QPageSize::Point, QStringLiteral("Worksheet; half")),
                       QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    // Qt moves a size close to a standard one onto it unless told otherwise: a stored
    // custom size must keep its own measurements.
    QTest::newRow("custom size close to a standard one")
        << QPageLayout(QPageSize(QSizeF(300, 685.5), QPageSize::Point, QStringLiteral("Card"), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A standard size that came with a name of its own keeps that name.
    QTest::newRow("standard size under a name of its own")
        << QPageLayout(QPageSize(QSizeF(297, 684), QPageSize::Point, QStringLiteral("Long envelope")),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TestAppRules::pageSetupRoundTrip()
{
    QFETCH(QPageLayout, layout);
    // The printer name also contains ';' and must survive the round trip.
    const QString text = PageSetupText::fromLayout(layout, QStringLiteral("Office; 2nd floor"));
    // The text must stay on one line, because the preferences file stores it after its line-based
    // values.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QPageLayout back;
    QString printer;
    QVERIFY(PageSetupText::parse(text, back, printer));
    QCOMPARE(printer, QStringLiteral("Office; 2nd floor"));
    // Each part is compared before whole equality so a failure names the part that drifted.
    QCOMPARE(back.pageSize().sizePoints(), layout.pageSize().sizePoints());
    QCOMPARE(back.orientation(), layout.orientation());
    QCOMPARE(back.units(), layout.units());
    QCOMPARE(back.margins(), layout.margins());
    QCOMPARE(back.pageSize().name(), layout.pageSize().name());
    QVERIFY(back == layout);
    // Writing the parsed layout again must give identical text, so saving and loading repeatedly
    // never drifts.
    QCOMPARE(PageSetupText::fromLayout(back, printer), text);

    // Applied to a new printer, the text gives the same settings back.
    QPrinter fresh(QPrinter::HighResolution);
    fresh.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(PageSetupText::apply(text, fresh));
    QCOMPARE(fresh.pageLayout().pageSize().sizePoints(), layout.pageSize().sizePoints());
    QCOMPARE(fresh.pageLayout().orientation(), layout.orientation());
    QPageLayout again;
    QString name;
    QVERIFY(PageSetupText::parse(PageSetupText::fromPrinter(fresh), again, name));
    QCOMPARE(again.pageSize().sizePoints(), layout.pageSize().sizePoints());
    // Compared in points, so the check holds whatever units the printer reports.
    QCOMPARE(again.marginsPoints(), layout.marginsPoints());
}

void TestAppRules::pageSetupRejectsDamagedText_data()
{
    // Each row must be rejected. The format is the "OblentaPageSetup/1" prefix, then ';'-separated
    // key=value fields, and each row breaks one thing. The rows are an unknown size id, an
    // orientation of 7 (Qt has only 0 and 1), a negative margin, missing margins, a custom size of
    // zero, and an infinite margin.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("foreign") << "<xml>page</xml>";
    QTest::newRow("bad size id") << "OblentaPageSetup/1;size=99999;orientation=0;units=0;margins=1,1,1,1";
    QTest::newRow("bad orientation") << "OblentaPageSetup/1;size=0;orientation=7;units=0;margins=1,1,1,1";
    QTest::newRow("negative margin") << "OblentaPageSetup/1;size=0;orientation=0;units=0;margins=-1,1,1,1";
    QTest::newRow("missing margins") << "OblentaPageSetup/1;size=0;orientation=0;units=0";
    QTest::newRow("custom size of zero")
        << QStringLiteral("OblentaPageSetup/1;size=%1;w=0;h=0;orientation=0;units=0;margins=1,1,1,1")
               .arg(int(QPageSize::Custom));
    QTest::newRow("infinite margin") << "OblentaPageSetup/1;size=0;orientation=0;units=0;margins=inf,1,1,1";
}

void TestAppRules::pageSetupRejectsDamagedText()
{
    QFETCH(QString, text);
    QPageLayout layout;
    QString printer;
    // Rejection must leave nothing half-applied: parse fails, and apply fails with the printer's
    // layout still equivalent to what it was.
    QVERIFY(!PageSetupText::parse(text, layout, printer));
    QPrinter p;
    const QPageLayout before = p.pageLayout();
    QVERIFY(!PageSetupText::apply(text, p));
    QVERIFY(p.pageLayout().isEquivalentTo(before));
}

void TestAppRules::lineToInteger_data()
{
    // Rows trace the reading. 14.7 gives 14 and -3.9 gives -3, cut toward zero. A leading blank is
    // skipped and the trailing "pt" ignored. Letters and empty text give 0. Overflowing values are
    // held at plus or minus 9200000000000000000, which lies below the qint64 maximum of
    // 9223372036854775807.
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("value");
    QTest::newRow("18") << "18" << qint64(18);
    QTest::newRow("14.7 cut") << "14.7" << qint64(14);
    QTest::newRow("-3.9 toward zero") << "-3.9" << qint64(-3);
    QTest::newRow("letters") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("leading number") << " 12pt" << qint64(12);
    QTest::newRow("huge stays in range") << "1e300" << qint64(9200000000000000000LL);
    QTest::newRow("huge negative") << "-99999999999999999999999" << qint64(-9200000000000000000LL);
}

void TestAppRules::lineToInteger()
{
    QFETCH(QString, line);
    QFETCH(qint64, value);
    // The cast makes QCOMPARE compare the same type whatever LineToInteger returns.
    QCOMPARE(qint64(PreferencesText::LineToInteger(line)), value);
}

// QTEST_MAIN creates the application object and runs the private slots in their declared order.
QTEST_MAIN(TestAppRules)
#include "test_app_rules.moc"
