#pragma once
#include <QString>

#include "platform/db/Statement.h"
#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace films {

// The plan that the examination and the coded-interpretation master files share: an options
// column (New, Edit, Refresh, Close), a list tab with a search box over the list, and an
// entry tab with Save and Cancel and a section look-up.
//
// - The list: field n of the list procedure's rows in column n (column 1 the code, column 2
//   the name). Every key typed in the search box arrives upper-cased and, when it changes the
//   text, lists again with the new text; Down moves into the list, Up on its first row back.
//   Enter or a double-click in the list, and "&Edit", edit the current row.
// - New: the entry cleared, the entry tab, "NEW" in the code box, the focus in the name box.
// - Save: the window's own checks and statement; once saved, "The entry has been saved.",
//   the entry cleared and the list shown again. A statement that fails is shown and the entry
//   stays as it was.
// - Cancel: asks first when the code box holds something; then as after a save.
class MasterFileWindow : public ui::Dialog {
  Q_OBJECT
 public:
  // Lists the records again for the search text (the inactive box of the examinations
  // counts from here on).
  void RefreshList();
  void cmdNew_Click();
  void cmdEdit_Click();
  void cmdSave_Click();
  void cmdCancel_Click();

 protected:
  struct Controls {
    QPushButton *cmdNew, *cmdEdit, *cmdRefresh, *cmdClose, *cmdSave, *cmdCancel, *cmdSection;
    QTabWidget* tabBuild;
    QLineEdit* txtSearch;
    QTableWidget* grdTable;
    QLineEdit* codeBox;   // the record's code (locked)
    QLineEdit* nameBox;   // where New puts the focus
    QLineEdit *txtSectionID, *txtSection;
  };
  // The window's designed controls that the plan drives, taken from its form each time.
  virtual Controls controls() const = 0;
  // Connects the controls (the derived window's constructor calls it once its form is set up).
  void setUpControls();

  // The list procedure for the search text.
  virtual db::Statement listStatement(const QString& searchText) const = 0;
  // Opens the record of list row `row` (0 for the first) in the entry.
  virtual void editRow(int row) = 0;
  // Empties the entry.
  virtual void clearEntry() = 0;
  // Checks the entry and writes it; false when it was refused or failed (the user was told).
  virtual bool saveEntry() = 0;

  void formLoad() override;
  // The entry cleared, the list tab shown, the list refreshed.
  void backToList();
  // A statement of the window that failed: the user sees why; the window stays as it is.
  void showDbError(const QString& message);

  // The saves whose commit is in doubt, one for each record.
  ui::SaveDoubt doubt_;

 private:
  void setColumnWidths();
};

}  // namespace films
