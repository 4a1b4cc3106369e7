#pragma once
#include <QRect>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Building blocks of the windows built in code from their tables, whose places are given in
// twips (see tw() in Ui.h). A control is placed in pixels: twips() converts a place.
namespace ui {

class LineBox;

// A place in twips, in pixels.
QRect twips(int left, int top, int width, int height);
inline QRect twips(const QRect& r) { return twips(r.x(), r.y(), r.width(), r.height()); }

// A label; an empty name leaves its object name unset.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QString& name = {});
// A one-line box (a LineBox: it holds whatever the program puts in, however long). A locked box
// shows its value and can be clicked into, but Tab passes it by.
LineBox* lineBox(QWidget* parent, const QString& name, const QRect& place, bool locked = false);
// A push button that never acts on Enter elsewhere in the window (no auto-default).
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
// A framed group with a caption.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
// Makes a control's text bold; bold() gives the control back.
void setBold(QWidget* w);
template <class W>
W* bold(W* w) {
  setBold(w);
  return w;
}
// Gives the boxes the system's tool-tip colour for their background (the look of the locked
// boxes of some windows).
void setToolTipBackground(std::initializer_list<QWidget*> boxes);

}  // namespace ui
