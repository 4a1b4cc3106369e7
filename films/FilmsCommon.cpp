/*
 * Helpers the film and master-file windows share. They cover name formatting, the section look-up
 * through the global record search object, and the look of the borderless windows. They also place
 * a window on its screen in twips and lay a list out from a bar-separated format string.
 */
#include "films/FilmsCommon.h"

#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace films {

QString fullName(const QString& last, const QString& first, const QString& middle) {
  QString name = last + QStringLiteral(", ") + first + QLatin1Char(' ') + middle;
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name;
}

bool pickSection(const QString& criterion, QLineEdit* codeBox, QLineEdit* nameBox) {
  // With no search object nothing is picked and both boxes keep their text.
  if (!Globals::gobjTarnel) return false;
  try {
    if (!Globals::gobjTarnel->SearchListing(criterion, clsTarnel::Sections, true)) return false;
  } catch (const db::DbError& e) {
    // A database error is shown and counts as no choice.
    ui::showError(e.message());
    return false;
  }
  // After a successful search, the chosen section is read back from the search object's Section.
  codeBox->setText(Globals::gobjTarnel->Section.SectionID);
  nameBox->setText(Globals::gobjTarnel->Section.SectionName);
  return true;
}

void makeBorderless(QDialog* window, QWidget* outline, QLabel* band, QLabel* picture, QLabel* title) {
  window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // The window is fixed at the size it has now, so it must already be at its final size.
  window->setFixedSize(window->size());
  if (auto* frame = qobject_cast<QFrame*>(outline)) frame->setFrameShape(QFrame::Box);
  // Lowered so the outline lies behind the other controls.
  outline->lower();
  band->setAutoFillBackground(true);
  QPalette bandColours = band->palette();
  bandColours.setColor(QPalette::Window, QColor(0, 0, 128));
  band->setPalette(bandColours);
  QPalette titleColours = title->palette();
  titleColours.setColor(QPalette::WindowText, Qt::white);
  title->setPalette(titleColours);
  // A white sheet with a corner folded over: the master files' band picture.
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.5));
  // The top right corner is cut from (15,2) to (20,7); the two lines below draw the folded flap.
  p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(15, 2), QPointF(20, 7), QPointF(20, 22), QPointF(5, 22)}));
  p.drawLine(QPointF(15, 2), QPointF(15, 7));
  p.drawLine(QPointF(15, 7), QPointF(20, 7));
  p.end();
  picture->setPixmap(pm);
}

void placeOnScreen(QWidget* window, int left, int top) {
  // A left of 1440 twips becomes ui::tw(1440) pixels from the screen's left edge; with no screen
  // the window is not moved.
  if (QScreen* s = window->screen()) window->move(s->geometry().topLeft() + QPoint(ui::tw(left), ui::tw(top)));
}

void applyFormatString(QTableWidget* grid, const QString& format) {
  const QStringList parts = format.split(QLatin1Char('|'));
  grid->setColumnCount(int(parts.size()));
  const QFontMetrics fm(grid->horizontalHeader()->font());
  for (int c = 0; c < parts.size(); ++c) {
    QString heading = parts[c];
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (heading.startsWith(QLatin1Char('^'))) align = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (heading.startsWith(QLatin1Char('>'))) align = Qt::AlignRight | Qt::AlignVCenter;
    if (heading.startsWith(QLatin1Char('^')) || heading.startsWith(QLatin1Char('<')) || heading.startsWith(QLatin1Char('>')))
      heading.remove(0, 1);
    auto* item = new QTableWidgetItem(heading.trimmed());
    item->setTextAlignment(align);
    grid->setHorizontalHeaderItem(c, item);
    // The width is measured before trimming, so blanks widen the column: "^Code  " is as wide as
    // "Code  " plus 8 pixels.
    grid->setColumnWidth(c, fm.horizontalAdvance(heading) + 8);
  }
}

}  // namespace films
