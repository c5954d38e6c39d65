#pragma once

#include "app/UiServices.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// UI services for tests: every dialog answers from a script queued in advance and
// records what it was asked, so no test ever waits on a modal dialog. An empty
// script answers OK / cancel.
class ScriptedUiServices : public UiServices
{
public:
    struct Message { QString text; int styleCode; };

    QQueue<Answer> answers;          // for message()
    QQueue<QString> openFiles;       // for openFile(); "" cancels
    QQueue<QString> saveFiles;       // for saveFile(); "" cancels
    QQueue<bool> pageSetupAnswers;
    QQueue<bool> printAnswers;
    bool dark = false;
    QString locale = QStringLiteral("en_US");
    QString os = QStringLiteral("12.0.0");
    bool openUrlSucceeds = true;     // what openUrl() reports (no desktop program when false)

    QList<Message> messages;         // every message shown, in order
    QStringList openTitles, saveTitles, openStartFolders, saveStartFolders, saveSuggestedNames;
    QStringList savePrompts, saveFilters;
    QList<QUrl> openedUrls;

    ScriptedUiServices() { UiServices::install(this); }
    ~ScriptedUiServices() override { UiServices::install(nullptr); }

    Answer message(QWidget *, const QString &text, int styleCode, const QString &) override
    {
        messages.append({text, styleCode});
        if (!answers.isEmpty())
            return answers.dequeue();
        return MessageStyle::Buttons(styleCode) == MessageStyle::YesNoCancel ? Cancel : OK;
    }
    QString openFile(QWidget *, const QString &title, const QString &startFolder, const QString &) override
    {
        openTitles << title;
        openStartFolders << startFolder;
        return openFiles.isEmpty() ? QString() : openFiles.dequeue();
    }
    QString saveFile(QWidget *, const QString &title, const QString &prompt, const QString &startFolder,
                     const QString &suggestedName, const QString &filter) override
    {
        saveTitles << title;
        savePrompts << prompt;
        saveFilters << filter;
        saveStartFolders << startFolder;
        saveSuggestedNames << suggestedName;
        return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
    }
    bool pageSetup(QWidget *, QPrinter *) override
    {
        return !pageSetupAnswers.isEmpty() && pageSetupAnswers.dequeue();
    }
    bool printDialog(QWidget *, QPrinter *) override
    {
        return !printAnswers.isEmpty() && printAnswers.dequeue();
    }
    bool openUrl(const QUrl &url) override { openedUrls << url; return openUrlSucceeds; }
    bool darkAppearance() override { return dark; }
    QString localeName() override { return locale; }
    QString osVersion() override { return os; }
};
