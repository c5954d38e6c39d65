/*
 * Answers every request of the program's UI services at once and without a dialog, and records
 * each message. The constructor installs the instance as the program's services and the destructor
 * installs none, so the answers hold only while an instance lives. A request to pick a file gets
 * an empty name; page setup, printing and opening an address report false.
 */
#include "ShotServices.h"

ShotServices::ShotServices(const QString &localeName)
    : m_locale(localeName)
{
    UiServices::install(this);
}

ShotServices::~ShotServices()
{
    UiServices::install(nullptr);
}

UiServices::Answer ShotServices::message(QWidget *, const QString &text, int styleCode, const QString &)
{
    messages.append(text);
    // Only the YesNoCancel button set answers Cancel; a plain message and any other button set
    // answer OK.
    return MessageStyle::Buttons(styleCode) == MessageStyle::YesNoCancel ? Cancel : OK;
}

QString ShotServices::openFile(QWidget *, const QString &, const QString &, const QString &)
{
    return {};
}

QString ShotServices::saveFile(QWidget *, const QString &, const QString &, const QString &, const QString &,
                               const QString &)
{
    return {};
}

bool ShotServices::pageSetup(QWidget *, QPrinter *)
{
    return false;
}

bool ShotServices::printDialog(QWidget *, QPrinter *)
{
    return false;
}

bool ShotServices::openUrl(const QUrl &)
{
    return false;
}

bool ShotServices::darkAppearance()
{
    return false;
}

QString ShotServices::localeName()
{
    return m_locale;
}

QString ShotServices::osVersion()
{
    // The newer toolbar icons, as on every Linux desktop.
    return QStringLiteral("12.0.0");
}
