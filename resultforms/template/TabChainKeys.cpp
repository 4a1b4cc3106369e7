#include "resultforms/template/ResultForm.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>

#include "components/editor/OstrelTextbox.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"
#include "resultforms/template/TemplateParts.h"

// The tab chain and the keys: what Tab, Enter, F1 and Delete do on the window, the dates that
// must hold before the focus leaves them, and the hints of the status bar.
namespace resultforms {

using namespace detail;

void ResultForm::wireKeys() {
  // Every typed apostrophe arrives as a backtick, in every box of the window.
  if (profile_.typedApostropheToBacktick) {
    for (QWidget* w : findChildren<QWidget*>())
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) ui::apostropheToBacktick(w);
  }

  ui::onKey(txtSname, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    guarded([this] { requestSearch(); });
    return true;
  });
  ui::onKey(txtXrayNo, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    guarded([this] { fileNumberCheck(); });
    return true;
  });
  ui::onKey(txtDoctorID, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) focusIfVisible(txtRadioID);
    else if (e->key() == Qt::Key_F1 && profile_.f1InCodeBoxes) cmdDoctor->click();
    else return false;
    return true;
  });
  ui::onKey(txtDoctor, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) focusIfVisible(txtRadio);
    else if (e->key() == Qt::Key_F1) cmdDoctor->click();
    else if (e->key() == Qt::Key_Delete) txtDoctor->clear();
    else return false;
    return true;
  });
  ui::onKey(txtRadioID, [this](QKeyEvent* e) {
    if (!ui::isEnter(e) && !(e->key() == Qt::Key_F1 && profile_.f1InCodeBoxes)) return false;
    cmdRadio->click();
    return true;
  });
  ui::onKey(txtRadio, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) focusControl(control(ControlRef::text(0)));
    else if (e->key() == Qt::Key_F1) cmdRadio->click();
    else if (e->key() == Qt::Key_Delete) txtRadio->clear();
    else return false;
    return true;
  });
  ui::onKey(txtRadioID2, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) {
      cmdRadio2->click();
      focusControl(control(ControlRef::text(0)));
    } else if (e->key() == Qt::Key_F1) {
      cmdRadio2->click();
    } else {
      return false;
    }
    return true;
  });
  ui::onKey(txtRadio2, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) cmdRadio2->click();
    else if (e->key() == Qt::Key_Delete) txtRadio2->clear();
    else return false;
    return true;
  });
  ui::onKey(dtpResultDate, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    if (!dateHolds(dtpResultDate)) return true;
    focusControl(control(ControlRef::text(0)));
    return true;
  });
  // Enter in the exam date moves nothing; a date that cannot be is refused there too.
  ui::onKey(dtpExamDate, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    dateHolds(dtpExamDate);
    return true;
  });
  for (int i = 0; i < txtResult.size(); ++i) {
    if (!txtResult[i]) continue;
    ui::onKey(txtResult[i], [this, i](QKeyEvent* e) {
      if (!ui::isEnter(e)) return false;
      bool consumed = true;
      resultEnter(i, consumed);
      return consumed;
    });
  }
  for (QWidget* w : {static_cast<QWidget*>(txtSname), static_cast<QWidget*>(txtDoctorID),
                     static_cast<QWidget*>(txtRadioID), static_cast<QWidget*>(txtRadioID2),
                     static_cast<QWidget*>(dtpResultDate), static_cast<QWidget*>(dtpExamDate)})
    w->installEventFilter(this);
}

QVector<QWidget*> ResultForm::templateChain() const {
  QVector<QWidget*> chain{txtDoctorID, txtRadioID, txtRadioID2, dtpResultDate, dtpExamDate};
  for (const ControlRef& r : profile_.resultTabOrder())
    if (QWidget* w = control(r)) chain << w;
  if (rtfRemarks) chain << rtfRemarks;
  chain << rtfDiagnosis << cmdFilms << cmdCoded << cmdSaveVerify << cmdPrintVerify << cmdSave << cmdPrint << cmdCancel
        << txtSname << txtXrayNo << txtTest;
  return chain;
}

void ResultForm::setTabChain() {
  chain_.clear();
  auto add = [this](QWidget* w) {
    if (w && !chain_.contains(w)) chain_ << w;
  };
  if (profile_.tabChain.isEmpty()) {
    for (QWidget* w : templateChain()) add(w);
  } else {
    QSet<QWidget*> named;
    for (const ControlRef& r : profile_.tabChain)
      if (QWidget* w = control(r)) named.insert(w);
    for (const ControlRef& r : profile_.tabChain) {
      if (r.kind != ControlKind::Rest) {
        add(control(r));
        continue;
      }
      for (QWidget* w : templateChain())
        if (!named.contains(w)) add(w);
    }
  }

  // Tab stops are the chain's controls; every other control is reached by the mouse only
  // (the "..." buttons, the locked boxes). A hidden field takes no focus at all.
  const QSet<QWidget*> inChain(chain_.begin(), chain_.end());
  auto stop = [&](QWidget* w, bool tab) {
    if (!w || w->focusPolicy() == Qt::NoFocus) return;
    if (tab) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
    else w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
  };
  for (QWidget* w : named_) stop(w, inChain.contains(w));
  for (QWidget* w : txtResult) stop(w, inChain.contains(w));
  for (QComboBox* w : cboResult) stop(w, inChain.contains(w));
  for (QCheckBox* w : chkResults) stop(w, inChain.contains(w));
  stop(tabResult->tabBar(), inChain.contains(tabResult) && tabButtons_.isEmpty());
  for (QPushButton* b : tabButtons_) stop(b, inChain.contains(tabResult));
  // Qt's own order follows the chain too, for a focus that starts outside it.
  for (int i = 1; i < chain_.size(); ++i) setTabOrder(chain_[i - 1], chain_[i]);
}

bool ResultForm::dateHolds(QDateTimeEdit* box) {
  // A picker whose typed text is no date would fall back to its last date without a word.
  return ui::datePickerHolds(box, box == dtpExamDate ? QStringLiteral("exam date") : QStringLiteral("result date"));
}

bool ResultForm::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (obj == dtpResultDate || obj == dtpExamDate)) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
        !dateHolds(static_cast<QDateTimeEdit*>(obj))) {
      // The click that took the focus (Save, Save/Print, Save/Verify) must not act on the
      // date the picker falls back to.
      if (why == Qt::MouseFocusReason) swallower_->swallow();
      return true;
    }
  }
  if (e->type() == QEvent::FocusIn) {
    if (obj == txtSname) statusPanel_->setText(kHintPatients);
    else if (obj == txtDoctorID || obj == txtRadioID || obj == txtRadioID2) statusPanel_->setText(kHintDoctors);
    else if (obj == dtpResultDate) statusPanel_->setText(kHintDate);
  }
  return ui::Dialog::eventFilter(obj, e);
}

// --- Keys, look-ups and pickers -------------------------------------------------------------

void ResultForm::guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void ResultForm::focusIfVisible(QWidget* w) {
  if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void ResultForm::resultEnter(int index, bool& consumed) {
  for (const EnterRule& r : profile_.enter) {
    if (r.field != index) continue;
    if (r.action == EnterRule::Keep) {
      consumed = false;  // the box takes the Enter itself (a new line)
      return;
    }
    tabResult->setCurrentIndex(r.page);
    focusControl(control(r.target));
    return;
  }
  focusNextPrevChild(true);  // as a Tab keystroke
}

// --- The tab chain --------------------------------------------------------------------------

// The control that takes the focus for a member of the chain: the tab strip's current tab.
static QWidget* focusTarget(QTabWidget* tabs, const QVector<QPushButton*>& tabButtons, QWidget* w) {
  if (w != tabs) return w;
  if (tabButtons.isEmpty()) return tabs->tabBar();
  return tabButtons.value(std::max(0, tabs->currentIndex()), nullptr);
}

bool ResultForm::canTakeChainFocus(QWidget* w) const {
  QWidget* t = focusTarget(tabResult, tabButtons_, w);
  if (!t || !t->isEnabled() || !(t->focusPolicy() & Qt::TabFocus)) return false;
  // A control of a page counts as shown when it is shown on its page: moving onto it selects
  // the page. Hidden fields are hidden on their page.
  const int page = pageOf(t);
  if (tabRowDates_ && tabRowDates_->isAncestorOf(t)) return t->isVisibleTo(tabRowDates_);  // shown with the first page
  return page >= 0 ? t->isVisibleTo(pages_[page]) : t->isVisibleTo(this);
}

int ResultForm::chainIndexOf(QWidget* w) const {
  for (; w && w != this; w = w->parentWidget()) {
    if (tabButtons_.contains(w) || w == tabResult->tabBar()) w = tabResult;
    const qsizetype at = chain_.indexOf(w);
    if (at >= 0) return int(at);
  }
  return -1;
}

void ResultForm::focusControl(QWidget* w, Qt::FocusReason reason) {
  if (!w) return;
  if (!canTakeChainFocus(w)) {
    // A box nobody can type into passes the focus on to the next control of the chain.
    const qsizetype at = chain_.indexOf(w);
    for (qsizetype step = 1; at >= 0 && step < chain_.size(); ++step) {
      QWidget* next = chain_[(at + step) % chain_.size()];
      if (canTakeChainFocus(next)) {
        focusControl(next, reason);
        return;
      }
    }
    return;
  }
  QWidget* t = focusTarget(tabResult, tabButtons_, w);
  // Nobody types into a page that is not shown: moving onto a control of another page
  // selects that page.
  const int page = pageOf(t);
  if (page >= 0 && tabResult->currentIndex() != page) tabResult->setCurrentIndex(page);
  t->setFocus(reason);
}

bool ResultForm::focusNextPrevChild(bool next) {
  QWidget* focus = QApplication::focusWidget();
  // The page of the focused control is being left (its tab was chosen, or a jump goes to
  // another page): while it hides, its stack still holds it as the current page, and Qt moves
  // the focus off it; the page shown next takes the focus. Choosing a control of the chain
  // here would choose its page too, and the page the user chose would never show.
  const int page = focus ? pageOf(focus) : -1;
  if (page >= 0 && isVisible() && !pages_[page]->isVisible()) {
    auto* stack = qobject_cast<QStackedWidget*>(pages_[page]->parentWidget());
    if (stack && stack->currentWidget() == pages_[page]) return true;
  }
  const int at = chainIndexOf(focus);
  if (at < 0) return ui::Dialog::focusNextPrevChild(next);
  const qsizetype n = chain_.size();
  for (qsizetype step = 1; step <= n; ++step) {
    QWidget* w = chain_[((at + (next ? step : -step)) % n + n) % n];
    // A box standing directly on a page is a tab stop only while that page is shown.
    if (onPageOnly_.contains(w) && pageOf(w) != tabResult->currentIndex()) continue;
    if (canTakeChainFocus(w)) {
      focusControl(w, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;  // nothing else takes the focus: it stays
}

}  // namespace resultforms
