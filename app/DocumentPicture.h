#pragma once

// The document picture is saved in the cloze document, so every change to it (a
// drop, the picture chooser, the player options, Clear Image) is a change to the
// document: it must be offered for saving like any other.
namespace DocumentPicture {

// Marks the document modified and brings the menus and the Save button up to date.
void Changed();

} // namespace DocumentPicture
