/*
 * Tests a picture catalogue that loads named images on demand and keeps each successful load for
 * reuse, with each QtTest slot checking one behaviour. The catalogue's state lives for the whole
 * process, so slots read the Testing load counter before and after their calls to tell a fresh
 * read from a kept picture. Equal cacheKey values show that the very same image came back rather
 * than a second decode. The resource root can be pointed at a temporary folder and set back with
 * an empty string. QtTest runs private slots in the order they are declared, which is why the
 * slots that need never-loaded pictures come first.
 */
#include "resources/pictures/PictureCatalogue.h"

#include <QColor>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <iterator>

namespace {

// Average lightness (0 to 255) of a picture's pixels, transparent ones left out.
double averageLightness(const QImage &image)
{
    // Converting to one fixed format lets pixel() return a QRgb with alpha, whatever format the
    // source picture was drawn in.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            // Pixels at half opacity or less are skipped, so a transparent background, which may
            // read as black, does not drag the average down.
            if (c.alpha() > 128) {
                sum += c.lightness();
                ++count;
            }
        }
    // A picture with no opaque pixel gives 0 instead of dividing by zero.
    return count ? sum / count : 0;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // These two run first on purpose: they need pictures no other test has loaded yet.
    void failedLoadIsTriedAgainThenKept();
    void unknownNameGivesNothing();

    void catalogueNames();
    void everyPictureLoads_data();
    void everyPictureLoads();
    void accessorsMatchTheirNames();
    void previewsShareOneSize();
    void keptPictureIsReturnedWithoutLoading();
    void lightAndDarkVariantsDiffer();
    void previewChoice_data();
    void previewChoice();
    void previewFetchesTheChosenPicture();
};

void TestPictures::initTestCase()
{
    // Test mode sends QStandardPaths' writable locations to test folders, so the run never touches
    // the user's real files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPictures::failedLoadIsTriedAgainThenKept()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());

    // Nothing under this name in the folder: the load fails and nothing is kept.
    Pictures::Testing::setResourceRoot(empty.path());
    // The counter goes up on every load attempt, failed or not, so a rise of exactly one per call
    // shows that a failure is not kept.
    int before = Pictures::Testing::loadCount();
    QVERIFY(Pictures::KestruneSplashWindows().isNull());
    QCOMPARE(Pictures::Testing::loadCount(), before + 1);

    // The next call loads again, and fails again.
    QVERIFY(Pictures::byName(QStringLiteral("KestruneSplashWindows")).isNull());
    QCOMPARE(Pictures::Testing::loadCount(), before + 2);

    // Once the picture is there (a copy of the program's own), the load succeeds and
    // the picture is kept...
    QVERIFY(QFile::copy(QStringLiteral(":/oblenta/pictures/KestruneSplashWindows.svg"),
                        empty.filePath(QStringLiteral("KestruneSplashWindows.svg"))));
    const QImage loaded = Pictures::KestruneSplashWindows();
    QVERIFY(!loaded.isNull());
    QCOMPARE(Pictures::Testing::loadCount(), before + 3);

    // ...for good: with the program's own resources back, the kept picture still comes
    // back and nothing is read.
    Pictures::Testing::setResourceRoot(QString());
    before = Pictures::Testing::loadCount();
    const QImage again = Pictures::KestruneSplashWindows();
    QCOMPARE(again.cacheKey(), loaded.cacheKey());
    QCOMPARE(Pictures::Testing::loadCount(), before);
}

void TestPictures::unknownNameGivesNothing()
{
    const int before = Pictures::Testing::loadCount();
    // The list covers the empty name, wrong case, a file extension, preview numbers outside 1 to
    // 13, an unknown language and "_OS11" twins that do not exist; the real twin of icon32x32 is
    // icon32_OS111.
    for (const char *name : {"", "new32", "NEW32", "New32.svg", "PreviewEnglish14", "PreviewEnglish0",
                             "PreviewItalian1", "icon32x32_OS11", "info32_OS11"}) {
        QVERIFY2(!Pictures::contains(QString::fromLatin1(name)), name);
        QVERIFY2(Pictures::byName(QString::fromLatin1(name)).isNull(), name);
    }
    // No lookup of an unknown name may start a load.
    QCOMPARE(Pictures::Testing::loadCount(), before);
}

void TestPictures::catalogueNames()
{
    const QStringList &all = Pictures::allNames();
    // 149 is 45 interface pictures plus 104 previews, and 104 is 4 languages times 2 layouts times
    // 13 styles.
    QCOMPARE(all.size(), 149);
    QCOMPARE(Pictures::interfaceNames().size(), 45);
    QCOMPARE(Pictures::previewNames().size(), 104);
    // Building a set drops duplicates, so equal sizes mean no name appears twice.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());

    // Only the previews begin with "Preview", and they are exactly every combination
    // of language, layout and style number.
    for (const QString &name : Pictures::interfaceNames())
        QVERIFY2(!name.startsWith(QLatin1String("Preview")), qPrintable(name));
    QSet<QString> expected;
    for (const char *language : {"English", "French", "German", "Spanish"})
        for (const char *pic : {"", "Pic"})
            for (int n = 1; n <= 13; ++n)
                expected.insert(QStringLiteral("Preview%1%2%3").arg(QLatin1String(language), QLatin1String(pic)).arg(n));
    const QStringList &previews = Pictures::previewNames();
    QCOMPARE(QSet<QString>(previews.begin(), previews.end()), expected);

    // Every classic toolbar icon has its newer twin; info32 has none.
    const QStringList &names = Pictures::interfaceNames();
    for (const char *classic : {"New32", "icons8open32", "icons8task32", "icons8save32", "icons8print32",
                                "icons8broom32", "RemoveWord32", "RemoveNth32", "icons8Graphic32",
                                "icons8removeimage32", "icons8teamwork32", "Help32", "icons8plus_32",
                                "icons8Minus_32"}) {
        QVERIFY2(names.contains(QLatin1String(classic)), classic);
        QVERIFY2(names.contains(QLatin1String(classic) + QLatin1String("_OS11")), classic);
    }
    QVERIFY(names.contains(QLatin1String("icon32x32")));
    QVERIFY(names.contains(QLatin1String("icon32_OS111")));
    QVERIFY(names.contains(QLatin1String("info32")));
    for (const QString &name : all)
        QVERIFY(Pictures::contains(name));
}

void TestPictures::everyPictureLoads_data()
{
    QTest::addColumn<QString>("name");
    // A default QSize is invalid, so a name missing from the table below gets an invalid size and
    // its size is not checked.
    QTest::addColumn<QSize>("size");   // expected pixel size, or an invalid size for any

    static const QHash<QString, QSize> sizes = {
        // drawn at their own size: as large as the window parts they fill
        {QStringLiteral("iconsplash4"), QSize(593, 103)},
        {QStringLiteral("KestruneSplashWindows"), QSize(637, 598)},
        // the style list takes a 36 by 36 area that starts 3 pixels above the picture
        {QStringLiteral("StyleIconPict"), QSize(36, 33)},
    };
    // Each name passed by OBLENTA_TOOLBAR_PICTURES to the local macro becomes a string literal
    // followed by a comma, filling the list.
    const QStringList toolbar = {
#define OBLENTA_TEST_NAME(name) QStringLiteral(#name),
        OBLENTA_TOOLBAR_PICTURES(OBLENTA_TEST_NAME)
#undef OBLENTA_TEST_NAME
    };
    for (const QString &name : Pictures::allNames()) {
        QSize size = sizes.value(name);
        // Toolbar and preview sizes take the place of whatever the table gave.
        if (toolbar.contains(name))
            size = QSize(32, 32);
        if (name.startsWith(QLatin1String("Preview")))
            size = QSize(Pictures::PreviewWidth, Pictures::PreviewHeight);
        QTest::newRow(qPrintable(name)) << name << size;
    }
}

void TestPictures::everyPictureLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = Pictures::byName(name);
    QVERIFY(!image.isNull());
    if (size.isValid())
        QCOMPARE(image.size(), size);
    // Not blank: more than one colour somewhere in the picture.
    const QImage small = image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSet<QRgb> colours;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            colours.insert(small.pixel(x, y));
    QVERIFY(colours.size() > 1);
}

void TestPictures::accessorsMatchTheirNames()
{
    struct Entry
    {
        const char *name;
        // Taking &Pictures::name needs each accessor to be a function with no arguments returning
        // QImage.
        QImage (*accessor)();
    };
    static const Entry entries[] = {
#define OBLENTA_TEST_ACCESSOR(name) {#name, &Pictures::name},
        OBLENTA_ALL_PICTURES(OBLENTA_TEST_ACCESSOR)
#undef OBLENTA_TEST_ACCESSOR
    };
    // Matching counts tie the macro list to the catalogue, so a picture added to one and not the
    // other fails here.
    QCOMPARE(int(std::size(entries)), Pictures::allNames().size());
    for (const Entry &entry : entries) {
        const QImage viaAccessor = entry.accessor();
        QVERIFY2(!viaAccessor.isNull(), entry.name);
        // Same cacheKey means the accessor and byName hand out the one kept image.
        QVERIFY2(viaAccessor.cacheKey() == Pictures::byName(QString::fromLatin1(entry.name)).cacheKey(),
                 entry.name);
    }
}

void TestPictures::previewsShareOneSize()
{
    const QImage reference = Pictures::PreviewFrench1();
    QVERIFY(!reference.isNull());
    // Width is 0.772 of height, rounded; a height of 500 would need a width of 386.
    QCOMPARE(reference.width(), int(std::lround(0.772 * reference.height())));
    for (const QString &name : Pictures::previewNames())
        QVERIFY2(Pictures::byName(name).size() == reference.size(), qPrintable(name));
}

void TestPictures::keptPictureIsReturnedWithoutLoading()
{
    const QImage first = Pictures::New32();
    QVERIFY(!first.isNull());
    const int before = Pictures::Testing::loadCount();
    const QImage second = Pictures::New32();
    const QImage third = Pictures::byName(QStringLiteral("New32"));
    QCOMPARE(Pictures::Testing::loadCount(), before);
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(third.cacheKey(), first.cacheKey());

    // Pointing the loader elsewhere does not touch a kept picture.
    QTemporaryDir empty;
    Pictures::Testing::setResourceRoot(empty.path());
    QCOMPARE(Pictures::New32().cacheKey(), first.cacheKey());
    Pictures::Testing::setResourceRoot(QString());
    QCOMPARE(Pictures::Testing::loadCount(), before);
}

void TestPictures::lightAndDarkVariantsDiffer()
{
    // Both variants exist side by side, and the dark one is the darker.
    QVERIFY(averageLightness(Pictures::VextLoadPicDark()) + 60 < averageLightness(Pictures::VextLoadPic()));
    QCOMPARE(Pictures::VextLoadPicDark().size(), Pictures::VextLoadPic().size());
    QCOMPARE(Pictures::VextMobileDark().size(), Pictures::VextMobile().size());
    // QImage comparison looks at the pixels, so equal sizes alone would not pass.
    QVERIFY(Pictures::VextMobileDark() != Pictures::VextMobile());
}

void TestPictures::previewChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");

    // Layout 0 is the plain page and 1 the page with a picture; style counts from 0 while names
    // count from 1, so style 12 becomes "13".
    QTest::newRow("English, plain, first style") << "en" << 0 << 0 << "PreviewEnglish1";
    QTest::newRow("German, picture, Solution") << "de" << 1 << 12 << "PreviewGermanPic13";
    // Language codes are matched without regard to case.
    QTest::newRow("German upper case") << "DE" << 0 << 3 << "PreviewGerman4";
    QTest::newRow("French mixed case") << "Fr" << 1 << 6 << "PreviewFrenchPic7";
    QTest::newRow("Spanish") << "es" << 0 << 11 << "PreviewSpanish12";
    // Any language without its own previews falls back to English.
    QTest::newRow("Italian is English") << "it" << 1 << 12 << "PreviewEnglishPic13";
    QTest::newRow("Chinese is English") << "zh_CN" << 1 << 12 << "PreviewEnglishPic13";
    QTest::newRow("Brazilian Portuguese is English") << "pt_BR" << 0 << 5 << "PreviewEnglish6";
    QTest::newRow("empty code is English") << "" << 0 << 9 << "PreviewEnglish10";
    // Only the whole code is compared, so "es_MX" is not taken as Spanish.
    QTest::newRow("whole code compared") << "es_MX" << 0 << 0 << "PreviewEnglish1";
    // Layouts 2 and 3, negative layouts and styles outside 0 to 12 yield an empty name rather than
    // a fallback.
    QTest::newRow("right picture: none") << "fr" << 2 << 0 << "";
    QTest::newRow("two pictures: none") << "fr" << 3 << 0 << "";
    QTest::newRow("negative layout: none") << "en" << -1 << 0 << "";
    QTest::newRow("style below range: none") << "de" << 0 << -1 << "";
    QTest::newRow("style above range: none") << "de" << 1 << 13 << "";
}

void TestPictures::previewChoice()
{
    QFETCH(QString, language);
    QFETCH(int, layout);
    QFETCH(int, style);
    QFETCH(QString, expected);
    QCOMPARE(Pictures::previewName(language, layout, style), expected);
    // Every name that is chosen must be in the catalogue.
    if (!expected.isEmpty())
        QVERIFY(Pictures::contains(expected));
}

void TestPictures::previewFetchesTheChosenPicture()
{
    // German, picture layout, style 12 resolves to PreviewGermanPic13, as the previewChoice table
    // shows.
    const QImage chosen = Pictures::preview(QStringLiteral("de"), 1, 12);
    QVERIFY(!chosen.isNull());
    QCOMPARE(chosen.cacheKey(), Pictures::PreviewGermanPic13().cacheKey());

    // Painting the same choice again reads nothing from the resources.
    const int before = Pictures::Testing::loadCount();
    QCOMPARE(Pictures::preview(QStringLiteral("de"), 1, 12).cacheKey(), chosen.cacheKey());
    QCOMPARE(Pictures::PreviewFrench1().size(), chosen.size());
    QCOMPARE(Pictures::Testing::loadCount(), before);

    // An invalid choice gives a null image without loading anything.
    QVERIFY(Pictures::preview(QStringLiteral("de"), 2, 12).isNull());
    QVERIFY(Pictures::preview(QStringLiteral("de"), 1, 13).isNull());

    // The page with a picture is not the page without one.
    QVERIFY(Pictures::PreviewGermanPic13() != Pictures::PreviewGerman13());
}

// QTEST_MAIN supplies main(); the .moc include is needed because this Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
