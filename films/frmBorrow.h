#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

class QLabel;
class QLineEdit;
class QStatusBar;

namespace Ui {
class frmBorrow;
}

// "Borrowed Films": lends out the films of one request, or takes them back. The window
// finds the request and its patient, looks up the request's loan that is still out and
// works in one mode for the whole showing: borrow mode when the films are in (who borrows
// them and where they go), return mode when they are out (who brings them back).
//
// Hand-over: set RequestNum, showModal(); nothing comes back. The loan is looked up and saved
// for RequestNum as given (looked up without surrounding blanks). A number the request search
// does not find opens its list: closed without a choice, the window opens with empty request
// boxes; a request picked there fills the patient and request boxes, while the loan is still
// looked up and saved for RequestNum.
class frmBorrow : public ui::Dialog, public ui::SingleInstance<frmBorrow> {
  Q_OBJECT
 public:
  frmBorrow();
  ~frmBorrow() override;

  QString RequestNum;

  enum class Mode { Borrow, Return };
  Mode mode() const { return mode_; }
  // The request number the window looks up and saves.
  const QString& requestNumber() const { return requestNum_; }

  // "&Save": records the loan or the return, says so and closes.
  void cmdSave_Click();
  // "&Close" (and the close box): closes without saving.
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmBorrow> ui;
  QStatusBar* sbar;
  QLabel* sbarPanel1;  // the status bar's first panel: the look-up hint

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clearBoxes();
  bool loadRequest();
  // F2 (doctors) or F3 (employees) in a person box.
  void pickPerson(QLineEdit* box, bool doctors);

  Mode mode_ = Mode::Borrow;
  QString requestNum_;
  bool firstActivation_ = false;
  // The saves whose commit is in doubt, one for each loan.
  ui::SaveDoubt doubt_;
};
