#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmFilmType;
}

// The film-type picker: lists the section's film types with a count of films each, and
// hands back the chosen ones as one text, "(2)FILM A;(1)FILM B" (the types whose count is
// not "0", in list order). A digit typed on a count sets it; Enter or "&Ok" takes the
// counts; "&Close" takes nothing.
//
// Hand-over: showModal(), then read Films (empty: nothing chosen).
class frmFilmType : public ui::Dialog, public ui::SingleInstance<frmFilmType> {
  Q_OBJECT
 public:
  frmFilmType();
  ~frmFilmType() override;

  QString Films;

  void cmdOk_Click();
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmFilmType> ui;

 protected:
  void formLoad() override;
  void showEvent(QShowEvent* e) override;
};
