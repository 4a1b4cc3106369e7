#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetStream.h"

class QLineEdit;
class QTableWidget;
class QPushButton;
class QLabel;

namespace components {

// The small modal list of the in-house look-up components: a search box, a list of the
// matching records and Select / Cancel. `fetch` gives the rows for a criterion; the list
// shows the columns named in `columns` (all when empty). A long list's rows may come as they
// are read (Connection::openStream): the list and its count grow until the last one came.
class PickList : public QDialog {
  Q_OBJECT
 public:
  using Fetch = std::function<db::Recordset(const QString& criterion)>;
  using StreamFetch = std::function<std::shared_ptr<db::RecordsetStream>(const QString& criterion)>;
  PickList(const QString& title, const QStringList& columns, Fetch fetch, QWidget* parent = nullptr);
  PickList(const QString& title, const QStringList& columns, StreamFetch fetch, QWidget* parent = nullptr);

  // Lists the rows for `criterion`; when exactly one row matches and `autoPick` is set,
  // picks it at once.
  void search(const QString& criterion);
  // Picks the row at `row` (0-based) and closes.
  void pick(int row);
  // The picked record (valid after Accepted).
  const db::Recordset& chosen() const { return chosen_; }
  int rowCount() const;

  QLineEdit* txtSearch;
  QTableWidget* grdList;
  QPushButton* cmdSelect;
  QPushButton* cmdCancel;
  QLabel* lblCount;

  // Shows the list for `criterion` modally; gives true and the chosen record when one was picked.
  static bool run(const QString& title, const QStringList& columns, const QString& criterion, Fetch fetch,
                  db::Recordset& chosen);
  static bool run(const QString& title, const QStringList& columns, const QString& criterion, StreamFetch fetch,
                  db::Recordset& chosen);

 private:
  void showCount();

  QStringList columns_;
  StreamFetch fetch_;
  QString listed_;  // the search box's text the rows were listed for
  std::shared_ptr<db::RecordsetStream> rows_ = std::make_shared<db::RecordsetStream>();
  db::Recordset chosen_;
};

}  // namespace components
