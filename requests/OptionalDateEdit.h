#pragma once
#include "platform/ui/DatePicker.h"

namespace requests {

// A date picker that can also hold no date: it then shows nothing. Delete or Backspace
// empties it; a digit typed into an empty picker starts from `startDate()`. A date is typed
// as into every date picker: what is typed stands as typed, and text that is no date holds
// none (holdsDate() is false) until it is mended.
class OptionalDateEdit : public ui::DatePicker {
  Q_OBJECT
 public:
  explicit OptionalDateEdit(QWidget* parent = nullptr);

  // Whether it shows a date (not nothing, and not text that is no date).
  bool hasDate() const;
  void clearDate();
  // The date shown, or an invalid date when none.
  QDate value() const { return hasDate() ? date() : QDate(); }
  void setValue(const QDate& d);
  // "mm/dd/yyyy", or empty when no date.
  QString mdyText() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  static QDate none();
  // It shows nothing.
  bool isEmpty() const;
};

}  // namespace requests
