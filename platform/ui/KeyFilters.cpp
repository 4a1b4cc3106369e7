/*
 * Builds the program's key handling on Qt event filters. onKey() installs a KeyFilter, owned by
 * the widget, that hands each key press to a function. Helpers that change text re-send a copy of
 * the press, which goes through the widget's filters again. One application-wide filter swallows
 * text-carrying Alt chords. On one widget, Qt runs the filter installed last first.
 */
#include "platform/ui/KeyFilters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
namespace {

class KeyFilter : public QObject {
 public:
  KeyFilter(QWidget* w, std::function<bool(QKeyEvent*)> fn) : QObject(w), widget_(w), fn_(std::move(fn)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* obj, QEvent* ev) override {
    // A disabled control acts on no key, also one sent to it directly; Qt passes it on.
    if (ev->type() == QEvent::KeyPress && !reentry_ && widget_->isEnabled()) {
      reentry_ = true;
      const bool taken = fn_(static_cast<QKeyEvent*>(ev));
      reentry_ = false;
      return taken;
    }
    return QObject::eventFilter(obj, ev);
  }

 private:
  QWidget* widget_;
  std::function<bool(QKeyEvent*)> fn_;
  bool reentry_ = false;
};

// Re-sends a key press to `w` with other text; the filters of `w` see it again, so the
// replacement must itself pass them.
void resend(QWidget* w, QKeyEvent* e, const QString& text) {
  // The copy keeps the key, modifiers, auto-repeat and count; only the text changes.
  QKeyEvent copy(QEvent::KeyPress, e->key(), e->modifiers(), text, e->isAutoRepeat(), ushort(e->count()));
  QCoreApplication::sendEvent(w, &copy);
}

bool isEditingKey(QKeyEvent* e) {
  // Presses that type nothing, Backspace, Delete, Enter, Tab, Esc, and Ctrl or Alt chords all
  // count as editing keys, which allowOnly lets through.
  return e->text().isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
         e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab ||
         e->key() == Qt::Key_Escape || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Takes the key presses of Alt chords that carry text before any control sees them. The shortcut
// map has had them first: what reaches a control is a chord no button took.
class AltChordFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    const auto* e = static_cast<QKeyEvent*>(ev);
    if (!(e->modifiers() & Qt::AltModifier) || (e->modifiers() & Qt::ControlModifier) || e->text().isEmpty())
      return false;
    // Returning true drops the chord for any widget that is not in a popup window.
    return static_cast<QWidget*>(obj)->window()->windowType() != Qt::Popup;
  }
};

}  // namespace

void altChordsTypeNothing() {
  static QPointer<QCoreApplication> guarded;
  // The filter is installed once per application object. The QPointer turns null when that object
  // is destroyed, so a later QApplication gets its own filter, and with no application nothing
  // happens.
  if (!qApp || guarded == QCoreApplication::instance()) return;
  guarded = QCoreApplication::instance();
  qApp->installEventFilter(new AltChordFilter(qApp));
}

void onKey(QWidget* w, std::function<bool(QKeyEvent*)> fn) { new KeyFilter(w, std::move(fn)); }

void enterMovesOn(QWidget* w, std::function<void()> next) {
  onKey(w, [w, next](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    if (next) {
      next();
    } else if (QWidget* win = w->window()) {
      QWidget* n = w->nextInFocusChain();
      // Walks the focus chain to the next control that is enabled, visible, takes focus and sits
      // in the same window. Coming back round to w means there is none, and the focus stays put.
      while (n && n != w && (!n->isEnabled() || !n->isVisible() || n->focusPolicy() == Qt::NoFocus || n->window() != win))
        n = n->nextInFocusChain();
      if (n && n != w) n->setFocus(Qt::TabFocusReason);
    }
    // Either Enter is taken, whether or not a next control was found.
    return true;
  });
}

void upperCase(QWidget* w) {
  onKey(w, [w](QKeyEvent* e) {
    const QString t = e->text();
    // Text that is already upper case, such as digits or punctuation, goes through. Otherwise the
    // original press is taken and an upper-cased copy re-sent.
    if (t.isEmpty() || t.toUpper() == t) return false;
    resend(w, e, t.toUpper());
    return true;
  });
}

void onF1(QWidget* w, std::function<void()> picker) {
  onKey(w, [picker](QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    picker();
    return true;
  });
}

// Replaces every apostrophe in the text, not only the first.
QString apostrophesToBackticks(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

void apostropheToBacktick(QWidget* w) {
  onKey(w, [w](QKeyEvent* e) {
    if (!e->text().contains(QLatin1Char('\''))) return false;
    resend(w, e, apostrophesToBackticks(e->text()));
    return true;
  });
}

void allowOnly(QWidget* w, const QString& chars) {
  onKey(w, [chars](QKeyEvent* e) {
    if (isEditingKey(e)) return false;
    for (QChar c : e->text())
      if (!chars.contains(c)) return true;
    return false;
  });
}

void searchBox(QWidget* box, std::function<void()> search, QWidget* list, std::function<void()> toList) {
  // upperCase is installed first, so the filter below sees presses before it.
  upperCase(box);
  onKey(box, [search = std::move(search), list, toList = std::move(toList)](QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      search();
      return true;
    }
    if (e->key() == Qt::Key_Down) {
      if (toList) toList();
      // The focus moves to the list even when no toList is given.
      list->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return false;
  });
}

void sendText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    // Key code 0 with the character as its text, so a receiver that reads the text sees it typed.
    // Each press is followed by its release.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &release);
  }
}

}  // namespace ui
