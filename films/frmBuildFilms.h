#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace requests {
class LeaveChecks;
}
namespace Ui {
class frmBuildFilms;
}

// "Films": the film types of the section (code, description, amount), listed, and one new
// film type added per opening. Save writes the boxes as they stand, the code without the
// blanks around it and in capitals, unless the code is missing or the film table holds it
// already, or the amount is not a number; a saved film type closes the window.
class frmBuildFilms : public ui::Dialog, public ui::SingleInstance<frmBuildFilms> {
  Q_OBJECT
 public:
  frmBuildFilms();
  ~frmBuildFilms() override;

  // The code box left for another box or the list: a code the film table already has is
  // said and emptied.
  void CheckDuplicateCode();
  // The amount box left for another box or the list: the entry goes to the end of the list.
  void AddEntryToList();
  void cmdSave_Click();
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmBuildFilms> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  void showEvent(QShowEvent* e) override;

 private:
  // The code box's code as the film table keeps it: without the blanks around it and in
  // capitals, also when it was pasted in small letters.
  QString code() const;
  // Whether the film table has the code, its codes read as code() reads the box; throws
  // db::DbError.
  bool codeExists(const QString& code) const;

  requests::LeaveChecks* leave_;
  // The saves whose commit is in doubt, one for each film.
  ui::SaveDoubt doubt_;
};
