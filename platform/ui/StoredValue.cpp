#include "platform/ui/StoredValue.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QVariant>

namespace ui {

namespace {

// The box's own properties: the stored value it keeps, what it showed when it took it, and
// whether it already lets the value go when it changes.
const char* const kStored = "ui_storedValue";
const char* const kShown = "ui_storedShown";
const char* const kWatched = "ui_storedWatched";

// What the box shows: a list's item, a picker's text (text that is no date changes without a
// signal, so the text itself is compared), a check box's state.
QString shownBy(const QWidget* box) {
  if (const auto* list = qobject_cast<const QComboBox*>(box)) return QString::number(list->currentIndex());
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box)) return spin->text();
  if (const auto* check = qobject_cast<const QCheckBox*>(box)) return QString::number(int(check->checkState()));
  return {};
}

template <typename Box, typename Signal>
void keep(Box* box, Signal changed, const QString& stored) {
  if (!box->property(kWatched).toBool()) {
    QObject::connect(box, changed, box, [box] { forgetStored(box); });
    box->setProperty(kWatched, true);
  }
  box->setProperty(kStored, stored);
  box->setProperty(kShown, shownBy(box));
}

}  // namespace

void keepStored(QComboBox* box, const QString& stored) { keep(box, &QComboBox::currentIndexChanged, stored); }

void keepStored(QDateTimeEdit* box, const QString& stored) { keep(box, &QDateTimeEdit::dateTimeChanged, stored); }

void keepStored(QCheckBox* box, const QString& stored) { keep(box, &QCheckBox::clicked, stored); }

void forgetStored(QWidget* box) {
  box->setProperty(kStored, QVariant());
  box->setProperty(kShown, QVariant());
}

bool keepsStored(const QWidget* box) {
  const QVariant shown = box->property(kShown);
  return shown.isValid() && shown.toString() == shownBy(box);
}

QString storedOr(const QWidget* box, const QString& shown) {
  return keepsStored(box) ? box->property(kStored).toString() : shown;
}

void selectStored(QComboBox* box, int index, const QString& stored) {
  const bool shows = index >= 0 && index < box->count();
  box->setCurrentIndex(shows ? index : -1);
  if (shows) forgetStored(box);
  else keepStored(box, stored);
}

}  // namespace ui
