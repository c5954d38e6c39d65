#pragma once

#include "app/ToolbarBase.h"

// The passage text editor's toolbar: Open Text, Append Text, Save | Delete ALL.
class Toolbar4 : public ToolbarBase
{
    Q_OBJECT
public:
    explicit Toolbar4(QWidget *parent = nullptr);
    ~Toolbar4() override;

    QAction *ToolItem5 = nullptr;   // Open Text
    QAction *ToolItem6 = nullptr;   // Append Text
    QAction *ToolItem1 = nullptr;   // Save
    QAction *ToolItem3 = nullptr;   // fixed space
    QAction *ToolItem4 = nullptr;   // separator
    QAction *ToolItem2 = nullptr;   // Delete ALL
};
