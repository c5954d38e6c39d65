/*
 * Builds the passage text editor's toolbar: Open Text, Append Text and Save, then a fixed space
 * and a separator, then Delete ALL. Every button starts enabled without a tooltip, so none shows
 * one. The display order follows the calls, not the member numbers.
 */
#include "app/Toolbar4.h"

#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

Toolbar4::Toolbar4(QWidget *parent) : ToolbarBase(parent)
{
    setObjectName(QStringLiteral("Toolbar41"));
    ToolItem5 = addButton(QStringLiteral("ToolItem5"), AppTexts::kFileOpenText1(), Pictures::icons8open32(), QString(), true);
    ToolItem6 = addButton(QStringLiteral("ToolItem6"), AppTexts::kFileOpenText2(), Pictures::icons8plus_32(), QString(), true);
    ToolItem1 = addButton(QStringLiteral("ToolItem1"), AppTexts::kFileSave2(), Pictures::icons8save32(), QString(), true);
    ToolItem3 = addFixedSpace(QStringLiteral("ToolItem3"));
    ToolItem4 = addSeparatorItem(QStringLiteral("ToolItem4"));
    ToolItem2 = addButton(QStringLiteral("ToolItem2"), AppTexts::kFileOpenText3(), Pictures::icons8Minus_32(), QString(), true);
}

Toolbar4::~Toolbar4() = default;
