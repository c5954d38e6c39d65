#pragma once

// How a message box looks: one button set plus one icon, added together, such as
// `MessageStyle::YesNoCancel + MessageStyle::Question`. Core results carry a style for
// their caller to show (CoreResult::styleCode), UiServices::message takes one, and the
// scripted services of the tests record it: all of them use these names, so they agree.
namespace MessageStyle {

// Button sets, in the low four bits, and the button set of a style.
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int Buttons(int style) { return style & 0x0F; }

// Icons, in the next four bits (none: 0), and the icon of a style.
constexpr int Stop = 16;
constexpr int Question = 32;
constexpr int Caution = 48;
constexpr int Information = 64;
constexpr int Icon(int style) { return style & 0xF0; }

// Button sets and icons never share a bit, so every sum splits back into the two.
static_assert(Icon(OkCancel | YesNoCancel) == 0 && Buttons(Stop | Question | Caution | Information) == 0);

} // namespace MessageStyle
