#pragma once
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class frmPF;
}

namespace requests {

// The small prompt that asks a doctor's reader's or professional fee: "Enter PF Fee", the
// fee box and OK. OK with a number is the only way out: no cancel, no close box, no Escape.
// Hand-over: showModal(), then Valid (a fee was given) and Fee.
class frmPF : public ui::Dialog, public ui::SingleInstance<frmPF> {
  Q_OBJECT
 public:
  frmPF();
  ~frmPF() override;

  bool Valid = false;
  double Fee = 0;

  void cmdOK_Click();
  // A rejection (the dialog's own way out) leaves nothing either.
  void reject() override {}

  // The window's controls, by their names (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmPF> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window manager's close (Alt+F4) is no way out either: OK with a fee is the only one.
  void closeEvent(QCloseEvent* event) override;

 private:
};

}  // namespace requests
