#pragma once

#include "app/ToolbarBase.h"

// The custom word-list editor's toolbar: Save | Add Word, Delete Word.
class Toolbar3 : public ToolbarBase
{
    Q_OBJECT
public:
    explicit Toolbar3(QWidget *parent = nullptr);
    ~Toolbar3() override;

    QAction *ToolItem1 = nullptr;   // Save
    QAction *ToolItem3 = nullptr;   // fixed space
    QAction *ToolItem5 = nullptr;   // separator
    QAction *ToolItem2 = nullptr;   // Add Word
    QAction *ToolItem4 = nullptr;   // Delete Word
};
