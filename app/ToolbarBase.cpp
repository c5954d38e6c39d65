/*
 * Supplies the machinery the toolbars share. The add helpers append QActions, tag each with its
 * kind in a dynamic property and record it in m_items. The constructor's handler turns triggers of
 * enabled push buttons into Pressed. The event filter allows or swallows tooltips by the stored
 * tooltip text, and minimumSizeHint keeps a horizontal bar as wide as its items, within the
 * screen.
 */
#include "app/ToolbarBase.h"

#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>

namespace {
// These are dynamic property names. The first holds the ItemKind as an int; the second holds the
// tooltip exactly as passed to addButton.
const char *const kKindProperty = "oblentaToolbarItemKind";
const char *const kTooltipProperty = "oblentaToolbarItemTooltip";
// Width in pixels of every fixed space.
constexpr int kFixedSpaceWidth = 8;
} // namespace

ToolbarBase::ToolbarBase(QWidget *parent) : QToolBar(parent)
{
    // The bar is fixed in place, shows captions under 32-pixel icons and offers no context menu.
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Triggers of separators, spacers and disabled items are dropped here; only enabled push
    // buttons emit Pressed.
    connect(this, &QToolBar::actionTriggered, this, [this](QAction *item) {
        if (item && kindOf(item) == PushButton && item->isEnabled())
            emit Pressed(this, item);
    });
}

ToolbarBase::~ToolbarBase() = default;

bool ToolbarBase::eventFilter(QObject *watched, QEvent *event)
{
    // Only tooltip events of a recorded item's widget are decided here. True swallows the event
    // when the stored tooltip is empty; false lets Qt show the action's tooltip. Any other event
    // or widget goes to QToolBar.
    if (event->type() == QEvent::ToolTip) {
        for (QAction *item : std::as_const(m_items))
            if (widgetForAction(item) == watched)
                return item->property(kTooltipProperty).toString().isEmpty();
    }
    return QToolBar::eventFilter(watched, event);
}

QSize ToolbarBase::minimumSizeHint() const
{
    QSize hint = QToolBar::minimumSizeHint();
    if (orientation() != Qt::Horizontal)
        return hint;
    // Example: items needing 1100 pixels, on a screen 1024 wide, in a window whose frame adds 16,
    // give 1008. The result is never below QToolBar's own minimum.
    int width = sizeHint().width();
    if (const QScreen *s = screen()) {
        // What the window's frame takes of the screen's width is not the bar's to have.
        const QWidget *w = window();
        // The frame counts as zero when there is no window, and it is never negative.
        const int frame = w ? std::max(0, w->frameGeometry().width() - w->width()) : 0;
        width = std::min(width, s->availableGeometry().width() - frame);
    }
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

ToolbarBase::ItemKind ToolbarBase::kindOf(const QAction *item)
{
    // A null item, or one without the kind property, counts as a push button, so actions added by
    // other means are treated as buttons.
    if (!item)
        return PushButton;
    const QVariant kind = item->property(kKindProperty);
    return kind.isValid() ? ItemKind(kind.toInt()) : PushButton;
}

void ToolbarBase::setItemIcon(QAction *item, const QImage &picture)
{
    // Separators and spacers never get an icon.
    if (!item || kindOf(item) != PushButton)
        return;
    item->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

QAction *ToolbarBase::addButton(const QString &name, const QString &caption, const QImage &icon,
                                const QString &tooltip, bool enabled)
{
    auto *item = new QAction(this);
    item->setObjectName(name);
    item->setText(caption);
    item->setEnabled(enabled);
    item->setProperty(kKindProperty, int(PushButton));
    item->setToolTip(tooltip);
    // The tooltip is kept in its own property for the event filter, because QAction::toolTip()
    // falls back to the caption when no tooltip is set.
    item->setProperty(kTooltipProperty, tooltip);
    setItemIcon(item, icon);
    // The button widget exists only after addAction, so the filter is installed after it. The
    // filter is skipped when the bar made no widget.
    addAction(item);
    // Qt shows the caption as the tooltip of a button that has none; a button
    // without a tooltip of its own shows none at all.
    if (QWidget *button = widgetForAction(item))
        button->installEventFilter(this);
    m_items.append(item);
    return item;
}

QAction *ToolbarBase::addSeparatorItem(const QString &name)
{
    QAction *item = addSeparator();
    item->setObjectName(name);
    item->setText(QStringLiteral("Untitled"));
    item->setProperty(kKindProperty, int(Separator));
    m_items.append(item);
    return item;
}

QAction *ToolbarBase::appendSpacer(const QString &name, ItemKind kind)
{
    // Spacers are plain widgets. A flexible one expands into spare width, a fixed one is
    // kFixedSpaceWidth wide, and mouse events pass through both to the bar.
    auto *spacer = new QWidget(this);
    if (kind == FlexibleSpace)
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        spacer->setFixedWidth(kFixedSpaceWidth);
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    QAction *item = addWidget(spacer);
    item->setObjectName(name);
    item->setText(QStringLiteral("Untitled"));
    item->setProperty(kKindProperty, int(kind));
    m_items.append(item);
    return item;
}

QAction *ToolbarBase::addFixedSpace(const QString &name)
{
    return appendSpacer(name, FixedSpace);
}

QAction *ToolbarBase::addFlexibleSpace(const QString &name)
{
    return appendSpacer(name, FlexibleSpace);
}
