#pragma once

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QToolBar>

// Common ground of the program's four toolbars. Every item is a QAction appended in
// display order: a push button (caption, icon, tooltip, enabled flag), a separator, a
// fixed space or a flexible space. Spacers and separators carry the caption
// "Untitled", are enabled and have neither tooltip nor icon.
//
// A click on an enabled push button emits Pressed with the toolbar and the item; the
// owning window tells the buttons apart by the item's caption (QAction::text()).
class ToolbarBase : public QToolBar
{
    Q_OBJECT
public:
    enum ItemKind { PushButton, Separator, FixedSpace, FlexibleSpace };

    explicit ToolbarBase(QWidget *parent = nullptr);
    ~ToolbarBase() override;

    // Kind of an item of this toolbar (PushButton for anything unknown).
    static ItemKind kindOf(const QAction *item);
    // The items in display order, as appended.
    const QList<QAction *> &items() const { return m_items; }

    // Makes a picture the icon of a push button; a null picture leaves an empty icon.
    static void setItemIcon(QAction *item, const QImage &picture);

    // The bar is never narrower than its items in their current captions (no more
    // than its screen offers): a window cannot be made so narrow that a button moves
    // into the toolbar's overflow menu.
    QSize minimumSizeHint() const override;

signals:
    void Pressed(ToolbarBase *toolbar, QAction *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QAction *addButton(const QString &name, const QString &caption, const QImage &icon,
                       const QString &tooltip, bool enabled);
    QAction *addSeparatorItem(const QString &name);
    QAction *addFixedSpace(const QString &name);
    QAction *addFlexibleSpace(const QString &name);

private:
    QAction *appendSpacer(const QString &name, ItemKind kind);
    QList<QAction *> m_items;
};
