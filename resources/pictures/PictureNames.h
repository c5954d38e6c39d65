#pragma once

// The names of every picture of the catalogue, as X-macro lists: X(name) once per
// picture. The names are the resource names, letter case and underscores included.

// Toolbar icons, classic set and their newer twins, then the Info icon that has no twin.
#define OBLENTA_TOOLBAR_PICTURES(X) \
    X(New32) X(New32_OS11) \
    X(icons8open32) X(icons8open32_OS11) \
    X(icons8task32) X(icons8task32_OS11) \
    X(icons8save32) X(icons8save32_OS11) \
    X(icons8print32) X(icons8print32_OS11) \
    X(icons8broom32) X(icons8broom32_OS11) \
    X(RemoveWord32) X(RemoveWord32_OS11) \
    X(RemoveNth32) X(RemoveNth32_OS11) \
    X(icon32x32) X(icon32_OS111) \
    X(icons8Graphic32) X(icons8Graphic32_OS11) \
    X(icons8removeimage32) X(icons8removeimage32_OS11) \
    X(icons8teamwork32) X(icons8teamwork32_OS11) \
    X(Help32) X(Help32_OS11) \
    X(icons8plus_32) X(icons8plus_32_OS11) \
    X(icons8Minus_32) X(icons8Minus_32_OS11) \
    X(info32)

// Placeholders of an empty picture well, logos, splash pictures, the layout
// chooser's wells and the style list's icon.
#define OBLENTA_OTHER_INTERFACE_PICTURES(X) \
    X(VextLoadPic) X(VextLoadPicDark) \
    X(ClozeBox) X(VextMobile) X(VextMobileDark) \
    X(KestruneSplash) X(ClozeTextBkgnd) X(iconsplash4) X(KestruneSplashWindows) \
    X(LayoutSelNoImagePict) X(LayoutNoImagePict) X(LayoutSelLeftImagePict) X(LayoutLeftImagePict) \
    X(StyleIconPict)

#define OBLENTA_INTERFACE_PICTURES(X) \
    OBLENTA_TOOLBAR_PICTURES(X) \
    OBLENTA_OTHER_INTERFACE_PICTURES(X)

// Worksheet preview pages: "Preview" + language + ("Pic" for the page with a picture
// at the left) + worksheet style code + 1.
#define OBLENTA_PREVIEW_PICTURES(X) \
    X(PreviewEnglish1) X(PreviewEnglish2) X(PreviewEnglish3) X(PreviewEnglish4) X(PreviewEnglish5) X(PreviewEnglish6) X(PreviewEnglish7) X(PreviewEnglish8) X(PreviewEnglish9) X(PreviewEnglish10) X(PreviewEnglish11) X(PreviewEnglish12) X(PreviewEnglish13) \
    X(PreviewEnglishPic1) X(PreviewEnglishPic2) X(PreviewEnglishPic3) X(PreviewEnglishPic4) X(PreviewEnglishPic5) X(PreviewEnglishPic6) X(PreviewEnglishPic7) X(PreviewEnglishPic8) X(PreviewEnglishPic9) X(PreviewEnglishPic10) X(PreviewEnglishPic11) X(PreviewEnglishPic12) X(PreviewEnglishPic13) \
    X(PreviewFrench1) X(PreviewFrench2) X(PreviewFrench3) X(PreviewFrench4) X(PreviewFrench5) X(PreviewFrench6) X(PreviewFrench7) X(PreviewFrench8) X(PreviewFrench9) X(PreviewFrench10) X(PreviewFrench11) X(PreviewFrench12) X(PreviewFrench13) \
    X(PreviewFrenchPic1) X(PreviewFrenchPic2) X(PreviewFrenchPic3) X(PreviewFrenchPic4) X(PreviewFrenchPic5) X(PreviewFrenchPic6) X(PreviewFrenchPic7) X(PreviewFrenchPic8) X(PreviewFrenchPic9) X(PreviewFrenchPic10) X(PreviewFrenchPic11) X(PreviewFrenchPic12) X(PreviewFrenchPic13) \
    X(PreviewGerman1) X(PreviewGerman2) X(PreviewGerman3) X(PreviewGerman4) X(PreviewGerman5) X(PreviewGerman6) X(PreviewGerman7) X(PreviewGerman8) X(PreviewGerman9) X(PreviewGerman10) X(PreviewGerman11) X(PreviewGerman12) X(PreviewGerman13) \
    X(PreviewGermanPic1) X(PreviewGermanPic2) X(PreviewGermanPic3) X(PreviewGermanPic4) X(PreviewGermanPic5) X(PreviewGermanPic6) X(PreviewGermanPic7) X(PreviewGermanPic8) X(PreviewGermanPic9) X(PreviewGermanPic10) X(PreviewGermanPic11) X(PreviewGermanPic12) X(PreviewGermanPic13) \
    X(PreviewSpanish1) X(PreviewSpanish2) X(PreviewSpanish3) X(PreviewSpanish4) X(PreviewSpanish5) X(PreviewSpanish6) X(PreviewSpanish7) X(PreviewSpanish8) X(PreviewSpanish9) X(PreviewSpanish10) X(PreviewSpanish11) X(PreviewSpanish12) X(PreviewSpanish13) \
    X(PreviewSpanishPic1) X(PreviewSpanishPic2) X(PreviewSpanishPic3) X(PreviewSpanishPic4) X(PreviewSpanishPic5) X(PreviewSpanishPic6) X(PreviewSpanishPic7) X(PreviewSpanishPic8) X(PreviewSpanishPic9) X(PreviewSpanishPic10) X(PreviewSpanishPic11) X(PreviewSpanishPic12) X(PreviewSpanishPic13)

#define OBLENTA_ALL_PICTURES(X) \
    OBLENTA_INTERFACE_PICTURES(X) \
    OBLENTA_PREVIEW_PICTURES(X)
