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

  // The window's controls, by their names (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmPF> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
};

}  // namespace requests
