#pragma once
#include <memory>
#include <QString>

#include "platform/db/Statement.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class frmSearch;
}
namespace ui {
class FlexGrid;
}

// The generic code picker: lists what the caller's query gives for a search text, narrows
// the list as the user types, and hands back the code of the chosen row.
//
// Hand-over: set SearchCaption, Criteria and Query; showModal(); read Valid and, when it is
// true, ResultCode. The query is a statement whose values may hold "##": each occurrence in
// a value is replaced by the search text, which therefore always travels as a bound value.
// By convention the query's first column is what the user reads and its second the code.
class frmSearch : public ui::Dialog, public ui::SingleInstance<frmSearch> {
  Q_OBJECT
 public:
  frmSearch();
  ~frmSearch() override;

  // The designed form: every control drawn in Designer (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmSearch> ui;

  QString SearchCaption;
  QString Criteria;
  db::Statement Query;
  bool Valid = false;
  QString ResultCode;


  // The statement run for a search text: every "##" inside a text value replaced.
  static db::Statement boundQuery(const db::Statement& query, const QString& criteria);

  void cmdSelect_Click();
  void cmdCancel_Click();
  // Whether the next change of the search box re-runs the query.
  bool requeryArmed() const { return armed_; }


 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runQuery();
  bool txtSearchStr_KeyDown(QKeyEvent* e);
  void txtSearchStr_Change();
  void grdDispWindow_RowColChange();
  // Makes the grid's top visible row current, as a cell move.
  void takeTopRow();

  bool armed_ = false;
};
