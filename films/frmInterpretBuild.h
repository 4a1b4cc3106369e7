#pragma once
#include <QPixmap>
#include <QString>
#include <QVector>
#include <memory>

#include "films/MasterFileWindow.h"

namespace Ui {
class frmInterpretBuild;
}

// "Interpretation": the department's coded interpretations (ready-made result texts with a
// code, a description and a section), listed and searched, added and updated. Editing opens
// the interpretation with its own section, so an update keeps it unless another is picked.
class frmInterpretBuild : public films::MasterFileWindow, public ui::SingleInstance<frmInterpretBuild> {
  Q_OBJECT
 public:
  frmInterpretBuild();
  ~frmInterpretBuild() override;

  void RefreshInterpretationList() { RefreshList(); }
  void ClearInterpretationEntry();

  // The picture counter: 0 before the first key in the text box, then 1 to 12.
  int pictureCounter() const { return counter_; }

  std::unique_ptr<Ui::frmInterpretBuild> ui;
  QVector<QPixmap> iml;  // the twelve pictures that the text box steps through

 protected:
  db::Statement listStatement(const QString& searchText) const override;
  void editRow(int row) override;
  void clearEntry() override { ClearInterpretationEntry(); }
  bool saveEntry() override;

 private:
  void stepPicture(int key);

  int counter_ = 0;
};
