#include "platform/ui/DatePicker.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "platform/conv/Conv.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/Ui.h"

namespace ui {

namespace {

const QString kFormat = QStringLiteral("MM/dd/yyyy");

int digitsOf(int part) { return part == 2 ? 4 : 2; }

// Whether a text is a month, a day and a year of digits (of any count) between slashes.
bool typedParts(const QString& text) {
  static const QRegularExpression parts(QStringLiteral("^\\d{0,2}/\\d{0,2}/\\d*$"));
  return parts.match(text).hasMatch();
}

// The part (0 the month, 1 the day, 2 the year) at a position of the text: the slashes before it.
int partAt(const QString& text, int position) { return qMin(2, int(text.left(position).count(QLatin1Char('/')))); }

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent) {
  setDisplayFormat(kFormat);
  lineEdit()->installEventFilter(this);
  held_ = dateTime();
  connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { keepFromNoDate(); });
}

QDate DatePicker::firstDate() const { return hasNoDateValue() ? minimumDate().addDays(1) : minimumDate(); }

// A month and a day of one or two digits and a year of four, naming a date from the picker's
// first to its last: a date out of that range would be moved to its first or last date (or,
// the lowest one standing for no date, shown as none).
QDate DatePicker::dateOf(const QStringList& parts) const {
  if (parts.size() != 3) return {};
  for (int i = 0; i < 3; ++i)
    if (parts[i].isEmpty() || (i == 2 && parts[i].size() != 4)) return {};
  const QDate d(parts[2].toInt(), parts[0].toInt(), parts[1].toInt());
  return d >= firstDate() && d <= maximumDate() ? d : QDate();
}

void DatePicker::showStored(const QString& stored) {
  const QString text = stored.trimmed();
  const QDateTime when = conv::parseDateTime(text);
  if (when.isValid() && when.date() >= firstDate() && when.date() <= maximumDate()) {
    setDateTime(when);
    forgetStored(this);
    return;
  }
  if (hasNoDateValue()) {
    setNoDate();
    if (text.isEmpty()) {
      forgetStored(this);  // none: the picker's blank
      return;
    }
  }
  putBack(when.isValid() ? when.date().toString(kFormat) : text);
  keepStored(this, stored);
}

void DatePicker::setNoDate() {
  clearing_ = true;
  setDate(minimumDate());
  clearing_ = false;
}

void DatePicker::keepFromNoDate() {
  if (!hasNoDateValue() || clearing_ || date() >= firstDate() || !held_.isValid() || held_.date() < firstDate()) {
    held_ = dateTime();
    return;
  }
  // A step (Up, Down, Page Up, Page Down, the wheel) or a day of the calendar reached the value
  // that stands for no date: the picker keeps the date it held (the calendar, open, follows).
  setDateTime(held_);
}

bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

bool DatePicker::holdsTextThatIsNoDate() const { return displayFormat() == kFormat && !holdsDate(); }

void DatePicker::putBack(const QString& kept) {
  if (text() == kept) return;
  const QSignalBlocker quiet(lineEdit());
  lineEdit()->setText(kept);
}

void DatePicker::focusInEvent(QFocusEvent* e) {
  typing_ = false;
  if (!holdsTextThatIsNoDate()) return QDateTimeEdit::focusInEvent(e);
  // Given the focus back (by the window that refused it, by Tab), text that is no date stays as
  // it stands, where the picker would show its last date again; its first part is selected
  // (the last one coming back with Shift+Tab), as a date's is.
  const QString kept = text();
  QDateTimeEdit::focusInEvent(e);
  if (text() == kept) return;
  putBack(kept);
  const int lastSlash = int(kept.lastIndexOf(QLatin1Char('/')));
  if (e->reason() == Qt::BacktabFocusReason) lineEdit()->setSelection(lastSlash + 1, int(kept.size()) - lastSlash - 1);
  else lineEdit()->setSelection(0, int(kept.indexOf(QLatin1Char('/'))));
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
  typing_ = false;
  if (holdsTextThatIsNoDate()) {
    if (e->reason() == Qt::PopupFocusReason) watchCalendar();
    // Kept as typed, for the window to refuse: the picker would otherwise fall back to its
    // last date without a word.
    QCoreApplication::sendEvent(lineEdit(), e);
    QWidget::focusOutEvent(e);
    return;
  }
  QDateTimeEdit::focusOutEvent(e);
}

void DatePicker::watchCalendar() {
  QCalendarWidget* calendar = calendarWidget();
  auto* days = calendar ? calendar->findChild<QAbstractItemView*>() : nullptr;
  if (!days) return;
  beforeCalendar_ = text();
  chosen_ = false;
  if (calendar->window() != calendar_) {
    calendar_ = calendar->window();
    calendar_->installEventFilter(this);
    days_ = days;
    days->installEventFilter(this);
    days->viewport()->installEventFilter(this);
  }
}

void DatePicker::watchedCalendar(QObject* watched, QEvent* e) {
  if (beforeCalendar_.isEmpty()) return;
  if (watched == calendar_ && e->type() == QEvent::HideToParent) {
    // Closed without a choice (Escape, a click elsewhere), the calendar has put the picker's
    // last date back.
    if (!chosen_) putBack(beforeCalendar_);
    beforeCalendar_.clear();
  } else if (days_ && watched == days_->viewport() && e->type() == QEvent::MouseButtonRelease) {
    chosen_ = true;  // a day clicked
  } else if (watched == days_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) chosen_ = true;
  }
}

bool DatePicker::event(QEvent* e) {
  // Hidden and shown again (its page or its window), the picker would show its last date
  // again: text that is no date stays as it stands.
  if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !holdsTextThatIsNoDate())
    return QDateTimeEdit::event(e);
  const QString kept = text();
  const bool taken = QDateTimeEdit::event(e);
  putBack(kept);
  return taken;
}

bool DatePicker::namesNoDate(const QString& text) const {
  return displayFormat() == kFormat && typedParts(text) && !dateOf(text.split(QLatin1Char('/'))).isValid();
}

QValidator::State DatePicker::validate(QString& text, int& pos) const {
  if (namesNoDate(text)) return QValidator::Intermediate;
  return QDateTimeEdit::validate(text, pos);
}

void DatePicker::fixup(QString& text) const {
  if (namesNoDate(text)) return;
  QDateTimeEdit::fixup(text);
}

void DatePicker::mousePressEvent(QMouseEvent* e) {
  typing_ = false;
  QDateTimeEdit::mousePressEvent(e);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* e) {
  watchedCalendar(watched, e);
  if (watched != lineEdit()) return QDateTimeEdit::eventFilter(watched, e);
  if (e->type() == QEvent::MouseButtonPress) typing_ = false;  // the typing begins anew where the click lands
  const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                     e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseMove;
  if (mouse && !holdsDate()) {
    // The box takes the mouse as any box does; the picker does not hear of the cursor's moves,
    // on which it would put its last date back (as in showTyped()).
    const QSignalBlocker quiet(lineEdit());
    static_cast<QObject*>(lineEdit())->event(e);
    return true;
  }
  return QDateTimeEdit::eventFilter(watched, e);
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const bool digit = plain && t.size() == 1 && t[0].isDigit();
  const bool slash = plain && t == QStringLiteral("/");
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && holdsTextThatIsNoDate()) {
    e->ignore();  // no date to take: the text stays as typed, for the window to refuse
    return;
  }
  if (e->matches(QKeySequence::SelectAll) && holdsTextThatIsNoDate()) {
    lineEdit()->selectAll();  // the whole text, as in any box: it has no parts of a date to select
    e->accept();
    return;
  }
  if (displayFormat() != kFormat || isReadOnly() || (!digit && !slash)) {
    typing_ = false;  // any other key edits as the picker does; typing starts again afterwards
    // A key that moves the cursor leaves text that is no date as it stands, as a click does.
    const bool moves = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home ||
                       e->key() == Qt::Key_End;
    QSignalBlocker quiet(lineEdit());
    if (!moves || holdsDate()) quiet.unblock();
    QDateTimeEdit::keyPressEvent(e);
    return;
  }
  if (!typing_ || text() != typed_) beginTyping();  // a date set meanwhile starts the typing anew
  if (digit) typeDigit(t[0]);
  else typeSlash();
  showTyped();
  e->accept();
}

void DatePicker::beginTyping() {
  QStringList shown = text().split(QLatin1Char('/'));
  if (shown.size() != 3) shown = date().toString(kFormat).split(QLatin1Char('/'));
  for (int i = 0; i < 3; ++i) parts_[i] = shown.value(i);
  // The part with the cursor, or with the start of the selection: the part last clicked.
  const int cursor = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
  part_ = partAt(text(), cursor);
  fresh_ = true;
  movedOn_ = false;
  typing_ = true;
}

void DatePicker::typeDigit(QChar digit) {
  if (fresh_) {
    parts_[part_].clear();
    fresh_ = false;
    movedOn_ = false;
  }
  // A month and a day take two digits and move on; the year, the last part, takes every digit
  // typed, so none is lost: a year of more than four digits stands as typed, as no date.
  if (part_ == 2 || parts_[part_].size() < digitsOf(part_)) parts_[part_] += digit;
  if (parts_[part_].size() == digitsOf(part_) && part_ < 2) {
    ++part_;
    fresh_ = true;
    movedOn_ = true;
  }
}

void DatePicker::typeSlash() {
  if (fresh_ && movedOn_) {  // the part before filled itself and moved on: this "/" ends it
    movedOn_ = false;
    return;
  }
  if (part_ < 2) {
    ++part_;
    fresh_ = true;
    movedOn_ = false;
  }  // after the year there is nothing to move to: the picker keeps the focus
}

void DatePicker::showTyped() {
  const QDate d = dateOf({parts_[0], parts_[1], parts_[2]});
  // Text that is no date is kept from the picker's own handling, which would put its last date
  // back as soon as the cursor moved to another part.
  QSignalBlocker quiet(lineEdit());
  if (d.isValid()) {
    quiet.unblock();
    setDateTime(QDateTime(d, time(), dateTime().timeSpec()));
  } else {
    lineEdit()->setText(parts_[0] + QLatin1Char('/') + parts_[1] + QLatin1Char('/') + parts_[2]);
  }
  // The part the next digit goes to stands selected.
  const QStringList shown = text().split(QLatin1Char('/'));
  int start = 0;
  for (int i = 0; i < part_ && i < shown.size(); ++i) start += int(shown[i].size()) + 1;
  const int length = int(shown.value(part_).size());
  if (fresh_) lineEdit()->setSelection(start, length);
  else lineEdit()->setCursorPosition(start + length);
  typed_ = text();
}

bool datePickerHolds(QDateTimeEdit* picker, const QString& what) {
  if (picker->hasAcceptableInput() || keepsStored(picker)) return true;
  msg(QStringLiteral("The %1 \"%2\" is not a date. Enter it in 'mm/dd/yyyy' format.").arg(what, picker->text()),
      QMessageBox::Ok, Icon::Exclamation);
  picker->setFocus(Qt::OtherFocusReason);
  return false;
}

}  // namespace ui
