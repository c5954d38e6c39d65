#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QVector>

class QFrame;
class QWidget;

// A named colour that follows the desktop's light or dark appearance: a set of
// entries, one per platform, each a system colour name or a fixed colour. It is
// resolved each time it is used, so a change of appearance reaches the next user.
//
// On this desktop the system colour names resolve to roles of the application's
// palette, which Qt keeps in step with the light or dark theme; any other platform
// uses the fixed colour.
class ColorGroup
{
public:
    // Adds the entry for this desktop: a system colour name such as "textColor".
    void AddSystemColor(const QString &name);
    // Adds the entry for every platform: a fixed colour.
    void AddFixedColor(const QColor &colour);

    // The colour now: the system colour when this desktop knows its name, else the
    // fixed colour (black when there is none).
    QColor ToColor() const;
    operator QColor() const { return ToColor(); }

    // The palette role a system colour name stands for; false when it names none.
    static bool PaletteRoleOf(const QString &name, QPalette::ColorRole *role);

private:
    QString m_systemName;
    QColor m_fixed;
};

// The three named colours of the status strips: the colour of text, the background
// of text areas and the primary content background. Each is built on first use and
// the same object is returned on every call.
const ColorGroup &ColorGroupText();
const ColorGroup &ColorGroupTB();
const ColorGroup &ColorGroupTB1();

// The fill of a window's status strip for the current appearance: `dark` in the dark
// appearance, `light` otherwise (the appearance is asked through the UI services).
QColor StripColour(const ColorGroup &dark, const ColorGroup &light);

// The background colour the small windows (picture window, screen font dialog,
// splash window, About box) give themselves when they open: 0x333131 in the dark
// appearance, 0xEBECEB in the light one.
QColor OwnBackgroundColour(bool dark);
// Fills a small window with that colour, for the appearance now.
void GiveOwnBackground(QWidget *window);

// Makes a frame a box with a one-point black border, filled white: how the status
// strips start (their own fill follows when they open) and the About box's logo panel.
void MakeWhiteBox(QFrame *frame);
