#pragma once
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// Small pieces that several film and master-file windows share.
namespace films {

// A person's name as the film windows show it: "LAST, FIRST MIDDLE", trailing blanks
// removed (so a missing middle name leaves no blank behind).
QString fullName(const QString& last, const QString& first, const QString& middle);

// The section look-up of the master files: the record search component's section list for
// `criterion`; on a choice the code and name boxes take the chosen section, otherwise both
// keep what they show. Gives whether a section was chosen.
bool pickSection(const QString& criterion, QLineEdit* codeBox, QLineEdit* nameBox);

// The borderless small windows (default radiologist, film types): no title bar and no task-bar
// entry, an outline round the window, and a band across the top with a picture and the title
// in white. The window keeps its size.
void makeBorderless(QDialog* window, QWidget* outline, QLabel* band, QLabel* picture, QLabel* title);
// Puts a window `left` and `top` twips from the top left corner of its screen.
void placeOnScreen(QWidget* window, int left, int top);

// Lays a list out by a format string of the legacy grid: one heading per column between
// bars, each column as wide as its heading text (blanks included); "^" centres a column,
// "<" aligns it left, ">" right. The list then has as many columns as the string.
void applyFormatString(QTableWidget* grid, const QString& format);

}  // namespace films
