#pragma once
#include <QDialog>
#include <QTableWidget>

#include "films/Registration.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/frmReport.h"
#include "platform/ui/ListGrid.h"
#include "results/clsRequestSearch.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/support/PdfText.h"
#include "tests/support/Previews.h"
#include "tests/support/PickLists.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

namespace testing_support {

// The demo data, a signed-in user of the department, the windows of the films and master
// files (and the request search they use) registered as openers, and every report preview
// caught with its caption, its parameters and the text of its PDF.
class MasterFilesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn();
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    films::registerOpeners();
    registerRequestSearchOpener();
    catchPreviews(*script, previews);
    db->rec->clear();
  }

  using Preview = CaughtPreview;
  QList<Preview> previews;

  // The record-search and code-search lists pick, from now on, the row that holds `text` in
  // any column; an empty text closes them without a choice. A list must open before the next
  // call or the end of the test.
  void pickInList(const QString& text, std::source_location where = std::source_location::current()) {
    script->setModal(QStringLiteral("frmPickList"), pickListRow(text), where);
  }

  QString scalar(const QString& sql, const QVariantList& values = {}) { return db->scalar(sql, values); }
  QList<db::Statement> calls(const QString& name) { return db->rec->matching(name); }
  static QStringList texts(const db::Statement& st) {
    QStringList out;
    for (const QVariant& v : st.values()) out << v.toString();
    return out;
  }
  // The texts of a list's column, one per data row.
  static QStringList column(const QTableWidget* grid, int col) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << ui::listgrid::text(grid, r, col);
    return out;
  }
  // A message box without a title of its own shows the application's.
  static QString noTitle() { return ui::appTitle(); }
};

}  // namespace testing_support
