#pragma once
#include <QString>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QWidget;

namespace ui {

// A value read from the database that the box it is loaded into cannot show as it stands: a
// date before a picker's first date or after its last, a text that is no date or no time, none
// at all where a picker always holds one, a code that a list does not have, a state that a
// check box does not have. The box shows
// what it can (the stored text, or no item) and keeps the value while the user leaves the box
// as it was loaded, so that a save that did not touch the box writes the value back as it was
// stored. Any change of the box lets the value go: the user's choice, typing or emptying, and
// another value the window puts in.

// Keeps `stored` for the box as it shows now.
void keepStored(QComboBox* box, const QString& stored);
void keepStored(QDateTimeEdit* box, const QString& stored);
void keepStored(QCheckBox* box, const QString& stored);
// Lets go of the value kept for the box (the window empties it or loads another record).
void forgetStored(QWidget* box);
// Whether the box keeps a stored value and shows it as it was loaded.
bool keepsStored(const QWidget* box);
// What a save sends for the box: the stored value it keeps, or else `shown`, the value it shows.
QString storedOr(const QWidget* box, const QString& shown);

// Selects the item at `index` of a list loaded from `stored`; a position the list does not
// have selects no item, and the list keeps `stored`.
void selectStored(QComboBox* box, int index, const QString& stored);

}  // namespace ui
