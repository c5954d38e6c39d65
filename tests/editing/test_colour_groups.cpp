// The named appearance colours of the status strips: what each group resolves to,
// that a group once handed out stays what it is, and the strip fill chosen by the
// appearance. Runs headless with scripted UI services.

#include "ScriptedUiServices.h"

#include "editing/ColorGroups.h"

#include <QApplication>
#include <QtTest>

namespace {

// A palette whose text, base and window colours all differ, so that each group shows
// which role it resolves to.
QPalette distinctPalette(bool dark)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Base, dark ? QColor(28, 28, 30) : QColor(Qt::white));
    palette.setColor(QPalette::Text, dark ? QColor(235, 235, 235) : QColor(Qt::black));
    palette.setColor(QPalette::Window, dark ? QColor(40, 40, 42) : QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, dark ? QColor(220, 220, 220) : QColor(20, 20, 20));
    return palette;
}

// A group with a fixed colour only: it resolves to that colour whatever the palette.
ColorGroup fixedGroup(const QColor &colour)
{
    ColorGroup group;
    group.AddFixedColor(colour);
    return group;
}

} // namespace

class TestColourGroups : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void colourGroupsAreKept();
    void colourGroupsFollowThePalette();
    void unknownNamesFallBack();
    void stripColourByAppearance_data();
    void stripColourByAppearance();

private:
    ScriptedUiServices m_ui;
    const QPalette m_original = QGuiApplication::palette();
};

void TestColourGroups::cleanup()
{
    QApplication::setPalette(m_original);
    m_ui.dark = false;
}

// A group handed out keeps its meaning: asking for the other groups afterwards (and
// asking again) gives back the same group, and it still resolves to its own role.
void TestColourGroups::colourGroupsAreKept()
{
    const ColorGroup &text = ColorGroupText();
    const ColorGroup &textBackground = ColorGroupTB();
    const ColorGroup &content = ColorGroupTB1();
    const QPalette palette = distinctPalette(false);
    QApplication::setPalette(palette);
    QCOMPARE(text.ToColor(), palette.color(QPalette::Text));
    QCOMPARE(textBackground.ToColor(), palette.color(QPalette::Base));
    QCOMPARE(content.ToColor(), palette.color(QPalette::Base));
    QCOMPARE(&ColorGroupText(), &text);
    QCOMPARE(&ColorGroupTB(), &textBackground);
    QCOMPARE(&ColorGroupTB1(), &content);
}

// Resolved at each use from the palette in force: light and dark.
void TestColourGroups::colourGroupsFollowThePalette()
{
    for (const bool dark : {false, true}) {
        const QPalette palette = distinctPalette(dark);
        QApplication::setPalette(palette);
        QCOMPARE(ColorGroupText().ToColor(), palette.color(QPalette::Text));
        QCOMPARE(ColorGroupTB().ToColor(), palette.color(QPalette::Base));
        QCOMPARE(ColorGroupTB1().ToColor(), palette.color(QPalette::Base));
    }
}

// Names the desktop does not know fall back to the fixed colour, and a group without
// one to black.
void TestColourGroups::unknownNamesFallBack()
{
    QPalette::ColorRole role;
    QVERIFY(!ColorGroup::PaletteRoleOf(QStringLiteral("controlAccentColor"), &role));
    ColorGroup fixedOnly;
    fixedOnly.AddSystemColor(QStringLiteral("controlAccentColor"));
    fixedOnly.AddFixedColor(QColor(255, 255, 255));
    QCOMPARE(fixedOnly.ToColor(), QColor(255, 255, 255));
    QCOMPARE(ColorGroup().ToColor(), QColor(Qt::black));
}

void TestColourGroups::stripColourByAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("light") << false << QColor(Qt::blue);
    QTest::newRow("dark") << true << QColor(Qt::red);
}

// The strip takes the first group in the dark appearance and the second in the light
// one; groups of different colours show which was taken.
void TestColourGroups::stripColourByAppearance()
{
    QFETCH(bool, dark);
    QFETCH(QColor, fill);
    m_ui.dark = dark;
    QCOMPARE(StripColour(fixedGroup(Qt::red), fixedGroup(Qt::blue)), fill);
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestColourGroups test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_colour_groups.moc"
