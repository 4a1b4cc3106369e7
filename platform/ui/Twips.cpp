/*
 * Creates child controls of a parent at fixed pixel rectangles, names them and gives them back for
 * the caller to keep. twips() turns a rectangle given in twips into such a place, and the style
 * helpers change a control's font or palette in place.
 */
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/LineBox.h"
#include "platform/ui/Ui.h"

namespace ui {

// Each edge is rounded on its own through tw(): twips(0, 0, 1500, 300) gives a 100 by 20 pixel
// rectangle at the origin.
QRect twips(int left, int top, int width, int height) { return QRect(tw(left), tw(top), tw(width), tw(height)); }

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QString& name) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setGeometry(place);
  return l;
}

LineBox* lineBox(QWidget* parent, const QString& name, const QRect& place, bool locked) {
  auto* e = new LineBox(parent);
  e->setObjectName(name);
  e->setGeometry(place);
  e->setReadOnly(locked);
  // ClickFocus keeps a locked box out of the Tab order while a click can still put the focus in
  // it.
  if (locked) e->setFocusPolicy(Qt::ClickFocus);
  return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(place);
  b->setAutoDefault(false);
  return b;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  g->setGeometry(place);
  return g;
}

void setBold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

void setToolTipBackground(std::initializer_list<QWidget*> boxes) {
  const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
  for (QWidget* box : boxes) {
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, tip);
    box->setPalette(colours);
  }
}

}  // namespace ui
