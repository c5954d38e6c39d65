/*
 * Builds the custom word-list editor's toolbar: Save, then a fixed space and a separator, then Add
 * Word and Delete Word. All three buttons start enabled and have no tooltip. The member numbers
 * follow no order; the call order fixes the display order.
 */
#include "app/Toolbar3.h"

#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

Toolbar3::Toolbar3(QWidget *parent) : ToolbarBase(parent)
{
    setObjectName(QStringLiteral("Toolbar31"));
    ToolItem1 = addButton(QStringLiteral("ToolItem1"), AppTexts::kFileSave2(), Pictures::icons8save32(), QString(), true);
    ToolItem3 = addFixedSpace(QStringLiteral("ToolItem3"));
    ToolItem5 = addSeparatorItem(QStringLiteral("ToolItem5"));
    ToolItem2 = addButton(QStringLiteral("ToolItem2"), AppTexts::kAddWord(), Pictures::icons8plus_32(), QString(), true);
    ToolItem4 = addButton(QStringLiteral("ToolItem4"), AppTexts::kAddWord1(), Pictures::icons8Minus_32(), QString(), true);
}

Toolbar3::~Toolbar3() = default;
