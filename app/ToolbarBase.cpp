#include "app/ToolbarBase.h"

#include <QPixmap>
#include <QSizePolicy>
#include <QWidget>

namespace {
const char *const kKindProperty = "oblentaToolbarItemKind";
constexpr int kFixedSpaceWidth = 8;
} // namespace

ToolbarBase::ToolbarBase(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QToolBar::actionTriggered, this, [this](QAction *item) {
        if (item && kindOf(item) == PushButton && item->isEnabled())
            emit Pressed(this, item);
    });
}

ToolbarBase::~ToolbarBase() = default;

ToolbarBase::ItemKind ToolbarBase::kindOf(const QAction *item)
{
    if (!item)
        return PushButton;
    const QVariant kind = item->property(kKindProperty);
    return kind.isValid() ? ItemKind(kind.toInt()) : PushButton;
}

void ToolbarBase::setItemIcon(QAction *item, const QImage &picture)
{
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
    // An empty tooltip would make Qt show the caption; the buttons without one of
    // their own keep it empty on purpose.
    item->setToolTip(tooltip);
    setItemIcon(item, icon);
    addAction(item);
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
