#pragma once
#include <QDateTimeEdit>
#include <QPointer>
#include <QString>

class QAbstractItemView;

namespace ui {

// The date picker of the result windows ("mm/dd/yyyy"). Typing begins in the part that has the
// cursor (the part last clicked) and fills the month, the day and the year in turn: a
// typed "/" moves to the next part (a part that filled itself has moved on already, so the "/"
// after it is taken as read), digits beyond a month's or a day's two move on by themselves,
// the year takes every digit typed into it, and nothing typed leaves the picker. What is typed stands as typed: a month, day or year that cannot be
// (99/99/9999, 02/30/2026, a year of two or five digits, a year before the picker's first date) is
// not turned into another date, so the picker holds no date (holdsDate() is false) until it
// is mended; no way of leaving the picker (Tab, a click elsewhere, the calendar opened and
// closed, its window or page hidden and shown again or no longer active) turns that text into a
// date. A typed date keeps the time of day the picker had. Tab leaves the picker at once, as it
// leaves any box, not one part at a time.
//
// A picker that shows its lowest date as a special text (its "no date", as an optional date's
// blank) takes that value from no typing, step, wheel or calendar: its dates begin the day after,
// text naming the lowest date stands as typed, no date, as any date before a picker's first does,
// and a step or a day of the calendar that reaches it leaves the date it held. Only setNoDate()
// (a box emptied) gives it no date.
class DatePicker : public QDateTimeEdit {
 public:
  explicit DatePicker(QWidget* parent = nullptr);

  // Whether the picker's text is a date.
  bool holdsDate() const { return hasAcceptableInput(); }
  // The first date it can hold as a date: its lowest date, or the day after when that one
  // stands for no date.
  QDate firstDate() const;
  // Shows a date read from the database. One the picker cannot hold (before its first date or
  // after its last, a text that is no date, none at all where it has no blank for none) is
  // shown as text that is no date, its date in the picker's format or else its text as
  // stored, and kept while the picker shows it so (ui::keepStored): a save then sends it
  // back as stored, and datePickerHolds() lets it pass.
  void showStored(const QString& stored);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // A month, day and year that name no date are "not yet a date", never mended into another.
  QValidator::State validate(QString& text, int& pos) const override;
  // Nor does Qt's own correction mend them (it would cut 02/30 to the month's last day, on
  // any way out of the picker): text that is no date stays as it stands.
  void fixup(QString& text) const override;
  void mousePressEvent(QMouseEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  // Gives a picker that has a no date (its lowest date) that value: the one way to it.
  void setNoDate();
  // A click on the box inside the picker chooses the part the next digit goes to; the calendar
  // closed without a choice leaves text that is no date as it stood.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Its text is no date, as typed (what the window refuses).
  bool holdsTextThatIsNoDate() const;
  // Its lowest date stands for no date (it shows a special text there).
  bool hasNoDateValue() const { return !specialValueText().isEmpty(); }
  // Its date changed: one that reached its no date other than by setNoDate() goes back to the
  // date it held.
  void keepFromNoDate();
  // Shows `kept` again, where Qt put the last date back.
  void putBack(const QString& kept);
  // The calendar opens over text that is no date: closed without a choice of a day, it shows
  // that text again.
  void watchCalendar();
  void watchedCalendar(QObject* watched, QEvent* e);
  void beginTyping();
  void typeDigit(QChar digit);
  void typeSlash();
  void showTyped();
  // The date that a month, a day and a year as typed name, when the picker can hold it.
  QDate dateOf(const QStringList& parts) const;
  // Whether a text is a month, a day and a year that name no date the picker can hold.
  bool namesNoDate(const QString& text) const;

  bool typing_ = false;   // an entry by the keyboard is under way
  QString parts_[3];      // month, day, year as typed (or as they stood)
  int part_ = 0;          // the part the next digit goes to
  bool fresh_ = false;    // that part has had no digit yet: the next one replaces it
  bool movedOn_ = false;  // ... and the picker moved there itself, the part before being full
  QString typed_;         // the text as the typing left it
  QPointer<QWidget> calendar_;          // the calendar's pop-up, once watched
  QPointer<QAbstractItemView> days_;    // ... and its days
  QString beforeCalendar_;              // the text that is no date, while the calendar is open
  bool chosen_ = false;                 // ... and a day was chosen in it
  QDateTime held_;                      // the last date it held
  bool clearing_ = false;               // setNoDate() is under way
};

// Whether `picker` holds a date, or the stored value it was loaded with untouched (see
// DatePicker::showStored). When its text is none, says so, naming the date as `what`
// ("result date", "exam date"), gives the picker the focus and gives false, so that nothing
// goes on with the date it would otherwise fall back to.
bool datePickerHolds(QDateTimeEdit* picker, const QString& what);

}  // namespace ui
