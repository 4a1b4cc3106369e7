#pragma once
#include <QString>
#include <memory>

#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/ui/Form.h"

class QMenuBar;

namespace Ui {
class frmSearchRequest;
}

// "Search Requests": the list of the department's requests, searched by last name or by
// slip number, from which the user picks one.
//
// Hand-over: set FormTitle, Criteria and Query, showModal(), then read Valid and ResultCode
// (the picked request number). Query is the list's statement; in its values every "@A"
// becomes the search mode ("1" last name, "2" slip number) and every "@B" the trimmed
// search text before it runs. Each showing starts with Valid false and ResultCode empty.
class frmSearchRequest : public ui::Dialog, public ui::SingleInstance<frmSearchRequest> {
  Q_OBJECT
 public:
  frmSearchRequest();
  ~frmSearchRequest() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmSearchRequest> ui;

  QString FormTitle;
  QString Criteria;
  db::Statement Query;
  bool Valid = false;
  QString ResultCode;

  // Runs the search with the chosen mode and the search text.
  void LoadRequestList();
  // Sets the ten list columns: headings and widths.
  void FormatRequestGrid();
  // How many requests the list shows.
  int requestCount() const { return shown_.recordCount(); }

  QMenuBar* menuBar;

 protected:
  void formLoad() override;
  void formActivate() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  // The statement of the current search: Query with the mode and the text put in.
  db::Statement searchStatement() const;
  void showRows(const db::Recordset& rs);
  void select();
  void closeWithoutChoice();

  db::Recordset shown_;
};
