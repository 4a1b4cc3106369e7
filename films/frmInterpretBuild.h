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
// the interpretation's code, description and text; the section boxes keep what they hold
// (empty after opening, a save or a cancel), so an update sends the section picked.
class frmInterpretBuild : public films::MasterFileWindow, public ui::SingleInstance<frmInterpretBuild> {
  Q_OBJECT
 public:
  frmInterpretBuild();
  ~frmInterpretBuild() override;

  void RefreshInterpretationList() { RefreshList(); }
  void ClearInterpretationEntry();

  // The picture counter: 0 before the first key in the text box, then 1 to 12.
  int pictureCounter() const { return counter_; }

  const std::unique_ptr<Ui::frmInterpretBuild> ui;
  QVector<QPixmap> iml;  // the twelve pictures that the text box steps through

 protected:
  db::Statement listStatement(const QString& searchText) const override;
  void editRow(int row) override;
  Controls controls() const override;
  // Each opening starts from the design: the entry empty and "&Save" enabled.
  void formLoad() override;
  void clearEntry() override { ClearInterpretationEntry(); }
  bool saveEntry() override;

 private:
  void stepPicture(int key);

  int counter_ = 0;
};
