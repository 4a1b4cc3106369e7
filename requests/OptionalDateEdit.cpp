#include "requests/OptionalDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/conv/Conv.h"
#include "requests/WalkIn.h"

namespace requests {

// The picker's lowest date stands for "no date" and shows as a blank: the day before the first
// date of every picker, so that each date a picker holds can be typed here too.
QDate OptionalDateEdit::none() { return QDate(1752, 9, 13); }

OptionalDateEdit::OptionalDateEdit(QWidget* parent) : ui::DatePicker(parent) {
  setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  setMinimumDate(none());
  setSpecialValueText(QStringLiteral(" "));
  setCalendarPopup(true);
}

bool OptionalDateEdit::isEmpty() const { return holdsDate() && date() == none(); }

bool OptionalDateEdit::hasDate() const { return holdsDate() && date() != none(); }

void OptionalDateEdit::clearDate() { setNoDate(); }

void OptionalDateEdit::setValue(const QDate& d) {
  if (d.isValid() && d >= firstDate()) setDate(d);
  else clearDate();
}

QString OptionalDateEdit::mdyText() const { return hasDate() ? conv::mdy(date()) : QString(); }

void OptionalDateEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
    if (isEmpty() || lineEdit()->selectedText() == lineEdit()->text()) {
      clearDate();
      return;
    }
  }
  if (isEmpty() && !e->text().isEmpty() && e->text()[0].isDigit()) {
    setDate(walkin::workstationDate());
    setSelectedSection(QDateTimeEdit::MonthSection);
  }
  ui::DatePicker::keyPressEvent(e);
}

}  // namespace requests
