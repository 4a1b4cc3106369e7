#pragma once
#include <QDateEdit>

namespace requests {

// A date picker that can also hold no date: it then shows nothing. Delete or Backspace
// empties it; a digit typed into an empty picker starts from `startDate()`.
class OptionalDateEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit OptionalDateEdit(QWidget* parent = nullptr);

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
};

}  // namespace requests
