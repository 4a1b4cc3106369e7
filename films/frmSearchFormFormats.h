#pragma once
#include <QString>
#include <initializer_list>
#include <memory>

#include "platform/ui/Form.h"

class QTableWidget;

namespace Ui {
class frmSearchFormFormats;
}

// The format picker of the result form formats: lists the department's formats for the
// code handed in and hands back the chosen one's code and name.
//
// Hand-over: set FormatID and FormatName to what the caller shows, showModal(), then read
// them back; they are unchanged unless a format was selected.
class frmSearchFormFormats : public ui::Dialog, public ui::SingleInstance<frmSearchFormFormats> {
  Q_OBJECT
 public:
  frmSearchFormFormats();
  ~frmSearchFormFormats() override;

  QString FormatID;
  QString FormatName;

  // Lists the formats for the search box's text (Enter in the box lists again).
  void SearchFormats();
  // "&Select" or a double-click: takes the current row; an empty list takes nothing.
  void cmdSelect_Click();
  void cmdCancel_Click();

  const std::unique_ptr<Ui::frmSearchFormFormats> ui;

  // The department's formats for `searchText` into a list (field n in column n), with the
  // column widths in twips. Without rows the list keeps what it showed; a failing statement
  // is shown. Gives the number of formats listed.
  static int listFormats(QTableWidget* grid, const QString& searchText, std::initializer_list<int> widths);

 protected:
  void formLoad() override;
};
