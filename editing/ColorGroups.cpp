/*
 * Resolves colours that follow the desktop's light or dark appearance. A ColorGroup keeps one
 * system colour name and one fixed colour; ToColor maps the name through PaletteRoleOf to a role
 * of the application palette and reads that palette on every call, falling back to the fixed
 * colour. The three named groups are built on first use into file-level pointers and are never
 * freed. The helpers at the end set widget palettes, asking UiServices which appearance is
 * current.
 */
#include "editing/ColorGroups.h"

#include "app/UiServices.h"

#include <QFrame>
#include <QGuiApplication>

void ColorGroup::AddSystemColor(const QString &name)
{
    m_systemName = name;
}

void ColorGroup::AddFixedColor(const QColor &colour)
{
    m_fixed = colour;
}

bool ColorGroup::PaletteRoleOf(const QString &name, QPalette::ColorRole *role)
{
    // The names are matched exactly, by a linear scan; an unknown name returns false and leaves
    // `*role` unwritten.
    struct Entry { const char *name; QPalette::ColorRole role; };
    // Text areas and the primary content are both drawn on the palette's base
    // colour: white in the light appearance, near black in the dark one.
    static const Entry entries[] = {
        {"textColor", QPalette::Text},
        {"textBackgroundColor", QPalette::Base},
        {"primaryContentBackgroundColor", QPalette::Base},
    };
    for (const Entry &e : entries) {
        if (name == QLatin1String(e.name)) {
            *role = e.role;
            return true;
        }
    }
    return false;
}

QColor ColorGroup::ToColor() const
{
    QPalette::ColorRole role;
    // Without a QGuiApplication object the palette is not read, so the fixed colour is used. A
    // group with no valid fixed colour gives black.
    if (!m_systemName.isEmpty() && PaletteRoleOf(m_systemName, &role) && qGuiApp)
        return QGuiApplication::palette().color(QPalette::Active, role);
    return m_fixed.isValid() ? m_fixed : QColor(Qt::black);
}

namespace {

const ColorGroup &MakeGroup(ColorGroup *&slot, const char *systemName, const QColor &fixed)
{
    // Only the first call for a slot builds the group; later calls ignore `systemName` and `fixed`
    // and return the same object.
    if (!slot) {
        slot = new ColorGroup; // lives until the program ends
        slot->AddSystemColor(QString::fromLatin1(systemName));
        slot->AddFixedColor(fixed);
    }
    return *slot;
}

ColorGroup *g_text = nullptr;
ColorGroup *g_tb = nullptr;
ColorGroup *g_tb1 = nullptr;

} // namespace

const ColorGroup &ColorGroupText()
{
    return MakeGroup(g_text, "textColor", QColor(0, 0, 0));
}

const ColorGroup &ColorGroupTB()
{
    return MakeGroup(g_tb, "textBackgroundColor", QColor(255, 255, 255));
}

const ColorGroup &ColorGroupTB1()
{
    return MakeGroup(g_tb1, "primaryContentBackgroundColor", QColor(255, 255, 255));
}

QColor StripColour(const ColorGroup &dark, const ColorGroup &light)
{
    return UiServices::current().darkAppearance() ? dark.ToColor() : light.ToColor();
}

QColor OwnBackgroundColour(bool dark)
{
    return dark ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB);
}

void MakeWhiteBox(QFrame *frame)
{
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    frame->setPalette(palette);
}

void GiveOwnBackground(QWidget *window)
{
    QPalette palette = window->palette();
    // The colour is chosen from the appearance at this call; a later change of appearance reaches
    // the window only if this is called again.
    palette.setColor(QPalette::Window, OwnBackgroundColour(UiServices::current().darkAppearance()));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
