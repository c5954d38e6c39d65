#pragma once

#include "core/PictureFiles.h"

#include <QMimeData>
#include <functional>
#include <memory>

class QWidget;

class QObject;

// Drops taken in once the drag has ended. A drop handler that asks a question or
// reports a problem (the save question before a dropped document opens, an unreadable
// picture) would otherwise hold the drag open, and with it the program the drag came
// from, until the user answers.
namespace DeferredDrop {

// What a drop carries that the program takes in: its picture data and its file
// addresses, copied, since the drop's own data goes away with the drag. JPEG and PNG
// picture data is kept as bytes, to be read by the picture reader as a file is.
std::shared_ptr<QMimeData> Copy(const QMimeData *data);

// Calls `take` with a copy of `data` from the event loop, after the drop event has
// returned; nothing is called when `context` is gone by then.
void TakeAfterDrag(QObject *context, const QMimeData *data, std::function<void(const QMimeData *)> take);

// The first item of a drop as a local file, or empty.
QString FirstLocalFile(const QMimeData *data);

// True when the drop carries picture data that gives a picture.
bool CarriesPicture(const QMimeData *data);

// The picture a drop offers: its picture data when that gives a picture (JPEG and PNG
// bytes read as a picture file is, PictureFiles::Read; other data refused when larger
// than a document holds), else its first file read as a picture file, else picture
// data that gives none (refused). A refusal is told to the user over `parent`,
// with the message that says why; the window keeps what it had. A drop that offers no
// picture at all gives a null picture and no refusal.
PictureFiles::ReadResult ReadPicture(const QMimeData *data, QWidget *parent);

} // namespace DeferredDrop
