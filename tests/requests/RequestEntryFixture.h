#pragma once
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/db/SqliteConnection.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGrid.h"
#include "requests/Forms.h"
#include "requests/Registration.h"
#include "requests/frmPF.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/support/PdfText.h"
#include "tests/support/PickLists.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

namespace testing_support {

// The demo data on 12 December 2026 at 10:00 (server time), the next charge slip C2001W, a
// signed-in clerk, the request windows registered as openers, and every charge-slip preview
// caught with its text and the text of its PDF.
class RequestEntryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db::setServerClock([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0)); });
    db->loadDemo();
    // Charge slips of the tests are numbered from 2001, clear of the demo's.
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = 2001"));
    signIn();
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    requests::registerOpeners();
    script->allowModal(QStringLiteral("frmReport"), [this](QDialog* d) {
      auto* f = static_cast<frmReport*>(d);
      Preview p;
      p.caption = f->windowTitle();
      p.busy = busy();
      if (auto doc = f->crvReport->document()) {
        p.text = doc->text();
        p.pdf = pdfText(*doc);
      }
      previews << p;
      return int(QDialog::Rejected);
    });
  }
  void TearDown() override {
    for (const QString& name : {QStringLiteral("frmInPatient"), QStringLiteral("cmdCharge")})
      shell::unregisterOpener(name);
    ShellTest::TearDown();
  }

  struct Preview {
    QString caption, text, pdf;
    bool busy = false;  // the hourglass stood over the program
  };
  static bool busy() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
  }
  QList<Preview> previews;

  // The record-search and code-search lists from now on pick the row that holds `text` in
  // any column (`before` runs first, while the list is open); an empty text cancels them.
  // A list must open before the next call or the end of the test.
  void pickInList(const QString& text, std::function<void()> before = {},
                  std::source_location where = std::source_location::current()) {
    script->setModal(QStringLiteral("frmPickList"), pickListRow(text, std::move(before)), where);
  }
  // The next fee prompt answers `fee`.
  void feePrompt(const QString& fee, std::source_location where = std::source_location::current()) {
    script->onModal(
        QStringLiteral("frmPF"),
        [fee](QDialog* d) {
          auto& pf = static_cast<requests::frmPF&>(*d);
          pf.ui->Text1->setText(fee);
          QTest::keyClick(pf.ui->Text1, Qt::Key_Return);
          return d->result();
        },
        where);
  }
  // Fills a window's boxes (by their names in its form `f`) with out-patient O2600501,
  // CASTILLO (hospital number 100003), and the requesting doctor D001.
  template <class Form>
  static void castillo(Form& f) {
    f.txtHospNo->setText(QStringLiteral("100003"));
    f.txtOPDNo->setText(QStringLiteral("O2600501"));
    f.txtRoomNo->setText(QStringLiteral("OPD"));
    f.txtSname->setText(QStringLiteral("CASTILLO"));
    f.txtDoctorID->setText(QStringLiteral("D001"));
    f.txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
  }
  // A message box without a title of its own shows the application's.
  static QString noTitle() { return ui::appTitle(); }
  // Writes a line straight into the grid (department, code, name, price, quantity, amount,
  // stock location, inventory code), as a line handed to the window: its department and code
  // count as looked up.
  static void line(requests::ChargeGrid& g, int row, const QStringList& cells) {
    using requests::Col;
    if (g.rows() <= row) g.grdTable->setRows(row + 1);
    const Col cols[] = {Col::Department, Col::Code, Col::Name,       Col::Price,
                        Col::Quantity,   Col::Amount, Col::LocationID, Col::InventoryCode};
    for (int i = 0; i < cells.size() && i < 8; ++i) g.setCell(row, cols[i], cells[i]);
    g.takeAsHanded(row);
  }

  // Clicks the cell of a window's charge grid at line `row`, column `c`, as a user does.
  static void clickChargeCell(requests::ChargeGrid& g, int row, requests::Col c) {
    ui::FlexGrid* grid = g.grdTable;
    const QRect r = grid->visualRect(
        grid->model()->index(row - grid->fixedRows(), g.column(c) - grid->fixedCols()));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Retypes the text of the open cell editor, as a user selecting it all and typing over it.
  static void typeOver(QLineEdit* editor, const QString& text) {
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
  }

  // Drops line `row` as a user does: its code emptied in the editor, left with Escape.
  static void dropLine(requests::ChargeGrid& g, QLineEdit* editor, int row) {
    g.EditCell(row, g.column(requests::Col::Code));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Escape);
  }

  QString scalar(const QString& sql, const QVariantList& values = {}) { return db->scalar(sql, values); }
  QString counter() { return scalar(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")); }
  int rowsOf(const QString& table, const QString& refNum) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RefNum = ?").arg(table), {refNum}).toInt();
  }
  // The receipt `orNumber` as the cashier took it: nothing requested under it, none of its
  // paid lines taken.
  void unrequestReceipt(const QString& orNumber) {
    db->conn->execute(
        db::Statement::sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ?"), {orNumber}));
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE BILLING..tbCashAssessment SET RequestFlag = '' WHERE ORNumber = ?"), {orNumber}));
  }
  QList<db::Statement> calls(const QString& name) { return db->rec->matching(name); }
  static QStringList texts(const db::Statement& st) {
    QStringList out;
    for (const QVariant& v : st.values()) out << v.toString();
    return out;
  }
};

}  // namespace testing_support
