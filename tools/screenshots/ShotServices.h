#pragma once

#include "app/UiServices.h"

#include <QStringList>

// The UI services of the screenshot tool: the language is fixed, and nothing ever
// waits. A question answers Cancel, a message OK, every file, page-setup and print
// dialog is cancelled and no address is opened. Each message is kept, so the tool can
// stop when a window met one: its picture would not show what the manual describes.
class ShotServices : public UiServices
{
public:
    explicit ShotServices(const QString &localeName);
    ~ShotServices() override;

    QStringList messages; // every message shown, in order

    Answer message(QWidget *parent, const QString &text, int styleCode, const QString &title) override;
    QString openFile(QWidget *parent, const QString &title, const QString &startFolder,
                     const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &prompt,
                     const QString &startFolder, const QString &suggestedName,
                     const QString &filter) override;
    bool pageSetup(QWidget *parent, QPrinter *printer) override;
    bool printDialog(QWidget *parent, QPrinter *printer) override;
    bool openUrl(const QUrl &url) override;
    bool darkAppearance() override;
    QString localeName() override;
    QString osVersion() override;

private:
    QString m_locale;
};
