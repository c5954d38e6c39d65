#pragma once

#include <QString>
#include <QStringList>

// The interface text table. Every entry has a fixed English default and a lookup key
// "App." + name; its accessor returns the translation for the user's language when a
// translation is installed, and the English default otherwise. Accessors keep
// nothing between calls, so a caption compared with an entry always matches the text
// that the same entry gave to the control.
//
// The application object derives from this class, so App::kAbout() works as well as
// AppTexts::kAbout().
class AppTexts
{
public:
    // One accessor per entry, for the user's current language.
#define OBLENTA_TEXT(name, english) static QString name();
#include "resources/texts/TextTable.def"
#undef OBLENTA_TEXT

    // Every entry name ("kAbout", ...) in table order.
    static QStringList names();
    // True when the table has an entry of that name.
    static bool contains(const QString &name);
    // The lookup key of an entry: "App." + name.
    static QString key(const QString &name);
    // The fixed English default of an entry; empty for an unknown name.
    static QString englishDefault(const QString &name);

    // The text of an entry by name ("kAbout"; the key "App.kAbout" is accepted too).
    // An empty language means the user's current language (the installed
    // translation); otherwise the language's own translation is used, such as "fr"
    // or "fr_CA". A missing translation gives the English default; an unknown name
    // gives an empty text.
    static QString text(const QString &name, const QString &language = QString());

    // The languages that have translations, as two-letter codes ("de", "es", "fr").
    static QStringList availableLanguages();
    // The two-letter code of a locale or language name ("es_ES" -> "es"), lower case.
    static QString languageOf(const QString &localeName);
    // Installs the translation of a language (such as "es", "fr", "de" or a locale
    // name like "de_AT") on the application, replacing the one installed before.
    // Any other language removes the installed translation, so English is shown.
    // Returns true when a translation is now installed. Needs a QCoreApplication.
    static bool loadTranslation(const QString &languageCode);
    // Removes the installed translation: English from now on.
    static void unloadTranslation();
    // The two-letter code of the installed translation; empty while English is shown.
    static QString currentLanguage();
};
