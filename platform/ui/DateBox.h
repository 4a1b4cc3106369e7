#pragma once
#include <QString>

class QLineEdit;

namespace ui {

// The masked date box of the report windows: ten characters, two digits, a slash, two
// digits, a slash and four digits (month/day/year), with a blank prompt character.
void makeDateBox(QLineEdit* box);

// Whether the box's text, as shown, reads as a date. When it does not, "Invalid date "
// followed by the text and "." is shown (critical icon, no title of its own), the box
// receives the focus and false comes back, so nothing is printed for it.
bool checkDateBox(QLineEdit* box);

}  // namespace ui
