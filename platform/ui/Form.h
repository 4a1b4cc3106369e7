#pragma once
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"

namespace ui {

// Every single-instance window registers here so tests can drop them all between cases.
void registerInstance(std::function<void()> destroy);
void resetInstances();

// One object of T for the whole run: `frmX::instance()`.
template <class T>
class SingleInstance {
 public:
  static T& instance() {
    T*& p = slot();
    if (!p) {
      p = new T();
      registerInstance([] {
        delete slot();
        slot() = nullptr;
      });
    }
    return *p;
  }
  static bool exists() { return slot() != nullptr; }

 private:
  static T*& slot() {
    static T* p = nullptr;
    return p;
  }
};

// The load / unload life of a window. The load step runs when the window is first shown
// or touched (ensureLoaded()) after an unload; unload runs the window's own unload step
// and hides it. Members keep their values between openings.
template <class Base>
class Form : public Base {
 public:
  // Alt chords are the windows' button keys: none types its letter anywhere in the program.
  template <class... Args>
    requires std::is_constructible_v<Base, Args...>
  explicit Form(Args&&... args) : Base(std::forward<Args>(args)...) {
    ui::altChordsTypeNothing();
  }

  void ensureLoaded() {
    if (!loaded_ && !loading_) {
      loading_ = true;
      loaded_ = true;
      try {
        formLoad();
      } catch (...) {
        // A load step that fails leaves the window unloaded, so the next use loads it again.
        loading_ = false;
        loaded_ = false;
        throw;
      }
      loading_ = false;
    }
  }
  bool isLoaded() const { return loaded_; }

  // Shows the window modally after its load step; gives the dialog result. A load step
  // that unloads the window (a refusal) ends the show at once.
  int showModal() {
    static_assert(std::is_base_of_v<QDialog, Base>, "showModal needs a dialog");
    ensureLoaded();
    if (!loaded_) return QDialog::Rejected;
    formActivate();
    Base::setResult(QDialog::Rejected);
    const int r = ui::showModal(this);
    if (closesItself_ && loaded_) unload();
    return r;
  }

  // Unloads the window: the query step may refuse; gives true when it was unloaded.
  bool unload() {
    if (!loaded_) {
      hideWindow();
      return true;
    }
    if (!queryUnload()) return false;
    formUnload();
    loaded_ = false;
    hideWindow();
    return true;
  }

 protected:
  virtual void formLoad() {}
  virtual void formActivate() {}
  // Gives false to refuse the unload (the window stays open).
  virtual bool queryUnload() { return true; }
  virtual void formUnload() {}
  // A fixed border: a title bar with a close button, no minimise or maximise button, and the
  // size given (the designed size when none is). A tool window's title bar is the small one.
  void setFixedBorder(QSize size = {}, Qt::WindowType kind = Qt::Dialog) {
    Base::setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
    Base::setFixedSize(size.isValid() ? size : Base::size());
  }
  // Esc closes the window only where it says so.
  void setEscapeCloses(bool on) { escapeCloses_ = on; }
  // A picker or prompt that always comes back from showModal() unloaded, however its
  // modal run ended.
  void setClosesItself(bool on) { closesItself_ = on; }

  void closeEvent(QCloseEvent* e) override {
    if (unload()) e->accept();
    else e->ignore();
  }
  // The window's activate step runs each time it becomes the active window again, but when
  // a message box over it closes: the window is then as the box found it.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange && Base::isActiveWindow() && !ui::returnsFromMessage(this))
      formActivate();
    Base::changeEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && !escapeCloses_) {
      e->accept();
      return;
    }
    Base::keyPressEvent(e);
  }

 private:
  void hideWindow() {
    if constexpr (std::is_base_of_v<QDialog, Base>) {
      Base::done(Base::result());
    } else {
      Base::hide();
    }
  }
  bool loaded_ = false;
  bool loading_ = false;
  bool escapeCloses_ = false;
  bool closesItself_ = false;
};

// A dialog with the legacy life: derive `class frmX : public ui::Dialog, public ui::SingleInstance<frmX>`.
class Dialog : public Form<QDialog> {
  Q_OBJECT
 public:
  explicit Dialog(QWidget* parent = nullptr);
  void reject() override { unload(); }
};

}  // namespace ui
