#pragma once

#include "resources/pictures/PictureNames.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The catalogue of the program's fixed pictures: toolbar icons (classic set and the
// newer "_OS11" twins), placeholders of an empty picture well, logos, splash pictures,
// the layout chooser's wells, the style list's icon and the worksheet preview pages.
//
// Each picture has an accessor of its own name: Pictures::New32() returns "New32".
// The first call loads the picture from the compiled-in resources and keeps it; every
// later call returns that same picture (same QImage::cacheKey()) without touching the
// resources. A picture that cannot be loaded comes back null, nothing is kept, and the
// next call tries again. Call from the GUI thread only.
//
// Choosing between the light and dark variants (VextLoadPic / VextLoadPicDark,
// VextMobile / VextMobileDark) is the caller's business: ask
// UiServices::current().darkAppearance() at each paint and fetch the matching name.
namespace Pictures {

#define OBLENTA_DECLARE_PICTURE_ACCESSOR(name) QImage name();
OBLENTA_ALL_PICTURES(OBLENTA_DECLARE_PICTURE_ACCESSOR)
#undef OBLENTA_DECLARE_PICTURE_ACCESSOR

// The picture of the given exact name through its accessor (sharing its kept copy);
// null for a name that is not in the catalogue or a picture that cannot be loaded.
QImage byName(const QString &name);

// True when the catalogue has a picture of this exact name.
bool contains(const QString &name);

// Every name of the catalogue: the 45 interface pictures, then the 104 previews.
const QStringList &allNames();
const QStringList &interfaceNames();
const QStringList &previewNames();

// Pixel size of every worksheet preview page (the size of PreviewFrench1).
// The width is 0.772 of the height, the proportions of the layout editor's sample page.
constexpr int PreviewWidth = 548;
constexpr int PreviewHeight = 710;

// The preview page the layout editor's sample shows. languageCode is the user's
// language code (as Globals::FindLocale gives it); upper-cased, "ES" chooses Spanish,
// "FR" French, "DE" German and anything else English. drawLayoutCode 0 is the page
// without a picture and 1 the page with a picture at the left; styleCode is the
// worksheet style code 0 to 12. Any other layout or style gives an empty name.
QString previewName(const QString &languageCode, int drawLayoutCode, int styleCode);

// The picture previewName() names, or a null picture when it names none.
QImage preview(const QString &languageCode, int drawLayoutCode, int styleCode);

// Hooks for tests.
namespace Testing {
// Loads come from this resource folder instead of the program's own (":/oblenta/pictures");
// an empty text restores the default. Pictures already kept stay kept.
void setResourceRoot(const QString &root);
// How many times a picture was read from the resources since the program started.
int loadCount();
} // namespace Testing

} // namespace Pictures
