#pragma once

class QImage;

// The document picture (Globals::ClipArt) is saved in the cloze document, so every
// change to it (a drop, the picture chooser, the player options, Clear Image, the
// layout editor) is a change to the document: it must be offered for saving like any
// other. Reading a document brings its picture without changing anything.
//
// Every route sets the picture through Set(), naming what it does differently.
namespace DocumentPicture {

// The worksheet pictures that take the new picture too.
enum class Worksheet {
    None,         // both keep the pictures they print now
    Left,         // the left one
    LeftAndRight, // both
};

// Where the picture comes from.
enum class Change {
    Edit, // the user changed it: the document is modified (unless it stays the same)
    Load, // it came with the document just read: the document is not modified
};

// How the main toolbar's picture button and the picture window follow the picture.
// Without a picture the button is disabled and the window closes: it has nothing to
// show.
enum class Display {
    KeepWindow,  // the button is enabled; an open picture window stays and shows it
    CloseWindow, // the button is enabled; the picture window closes
    Unchanged,   // the button and the picture window stay as they are
};

// Makes `picture` (null for none) the document picture, and the worksheet pictures
// that `worksheet` names; the main window's picture well shows it at once.
void Set(const QImage &picture, Worksheet worksheet, Change change, Display display);

} // namespace DocumentPicture
