// The request-form print queue: the department's transactions, the paid ones painted, each
// marked printed or not; a form is marked once its preview has closed.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "cash/cashier/frmTransaction.h"
#include "platform/report/Template.h"
#include "platform/report/frmReport.h"
#include "shell/frmMain.h"
#include "tests/cash/CashierFixture.h"
#include "ui_frmTransaction.h"

using namespace testing_support;
using cash::cashier::frmTransaction;

namespace {

// Helpers read grdList: column 9 holds the reference, column 3 the cell painted for paid rows, and
// the vertical header icon marks printed rows.
class PrintQueue : public CashierTest {
 protected:
  frmTransaction& queue() {
    auto& w = frmTransaction::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // The row of reference `ref`, 0 when it is not listed.
  static int rowOf(const frmTransaction& w, const QString& ref) {
    const ui::FlexGrid* g = w.ui->grdList;
    // Grid row 0 is the header, so 0 is free to mean not listed.
    for (int r = 1; r < g->rows(); ++r)
      if (g->textMatrix(r, 9) == ref) return r;
    return 0;
  }
  static bool markedPrinted(const frmTransaction& w, int row) {
    // The header item of grid row `row` sits at model row row - 1; a missing item counts as not
    // printed, as does an icon other than ImageList1[1].
    const QTableWidgetItem* head = w.ui->grdList->verticalHeaderItem(row - 1);
    return head && head->icon().cacheKey() == w.ImageList1[1].cacheKey();
  }
  static bool painted(const frmTransaction& w, int row) {
    const QTableWidgetItem* it = w.ui->grdList->item(row - 1, 3);
    // An exact match with paidColour() is required; a cell left at its default background reads as
    // unpainted.
    return it && it->background().color() == frmTransaction::paidColour();
  }
  // The next preview is printed (to a PDF file whose text lands in `text`).
  void printNextPreview(QString& text, std::source_location where = std::source_location::current()) {
    // Registers the handler ahead of time: when frmReport next appears, it registers one for the
    // print dialog, triggers Print, reads the PDF text and then rejects the preview so that it
    // closes.
    script->setModal(
        QStringLiteral("frmReport"),
        [this, &text](QDialog* d) {
          // The temporary directory lasts only for this handler call, so the PDF is read before it
          // is removed on return.
          QTemporaryDir dir;
          const QString file = dir.filePath(QStringLiteral("form.pdf"));
          // Accepting the print dialog after pointing its printer at a PDF file keeps the print
          // inside the test.
          script->setModal(QStringLiteral("dlgPrint"), [file](QDialog* pd) {
            QPrinter* printer = static_cast<QPrintDialog*>(pd)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return int(QDialog::Accepted);
          });
          static_cast<frmReport*>(d)->crvReport->actPrint->trigger();
          text = pdfText(file);
          return int(QDialog::Rejected);
        },
        where);
  }
};

// Opens the queue from the main toolbar button; drive() runs the checks while frmTransaction is
// shown.
TEST_F(PrintQueue, AFormIsMarkedPrintedWhenItsPreviewCloses) {
  auto* toolbar = frmMain::instance().findChild<QAbstractButton*>(QStringLiteral("ToolbarButton1"));
  ASSERT_NE(toolbar, nullptr);
  script->drive(
      QStringLiteral("frmTransaction"), shownActive<frmTransaction>([&](frmTransaction& w) {
        ui::FlexGrid* g = w.ui->grdList;
        // rowOf gives 0 for a reference not listed, hence the ASSERT_GT checks before the rows are
        // used.
        const int paid = rowOf(w, QStringLiteral("OR104522"));
        const int slip = rowOf(w, QStringLiteral("C1006W"));
        ASSERT_GT(paid, 0);
        ASSERT_GT(slip, 0);
        EXPECT_TRUE(markedPrinted(w, rowOf(w, QStringLiteral("C1000W")))) << "printed two days ago";
        EXPECT_EQ(rowOf(w, QStringLiteral("C991W")), 0) << "a request of last month";
        EXPECT_EQ(g->textMatrix(paid, 2), QStringLiteral("100005"));
        EXPECT_TRUE(painted(w, paid));
        EXPECT_FALSE(painted(w, slip));
        EXPECT_FALSE(markedPrinted(w, paid));
        EXPECT_EQ(g->colWidth(1), 15 * ui::tw(1)) << "column 1 is a sliver";
        EXPECT_EQ(g->row(), g->rows() - 1) << "a print without a choice prints the last row";

        // Previewed and closed, printed or not: its lines are marked, and the list says so.
        g->setRow(slip);
        // Label2 gets focus and a click, which prints the request form of the row made current
        // just before.
        w.ui->Label2->setFocus();
        QTest::mouseClick(w.ui->Label2, Qt::LeftButton);
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(previews[0].caption, QStringLiteral("REQUESTFORM"));
        for (const QString& part : {QStringLiteral("REQUEST FORM"), QStringLiteral("C1006W"),
                                    QStringLiteral("ESPIRITU, MARIBEL CHUA"), QStringLiteral("TRANSVAGINAL ULTRASOUND"),
                                    QStringLiteral("TINA TESTER")})
          EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
        EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("PROBE COVER"))) << "the department's examinations only";
        // group_concat joins the Printed value of each line of C1006W, so Y,Y,Y means all three
        // were marked.
        EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Printed) FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'C1006W'")),
                  QStringLiteral("Y,Y,Y"));
        EXPECT_TRUE(markedPrinted(w, rowOf(w, QStringLiteral("C1006W"))));

        // A paid assessment's form, printed from its preview, marks the assessment.
        QString text;
        // The handler is set before the double-click because the preview is shown modally from
        // inside it.
        printNextPreview(text);
        g->setRow(rowOf(w, QStringLiteral("OR104522")));
        emit g->DblClick();
        EXPECT_TRUE(text.contains(QStringLiteral("FIRST TRIMESTER ULTRASOUND"))) << qPrintable(text);
        // For a paid row the mark goes to tbCashAssessment, found by ORNumber, and the row stays
        // painted while also marked.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Printed FROM BILLING..tbCashAssessment WHERE ORNumber = 'OR104522'")),
                  QStringLiteral("Y"));
        EXPECT_TRUE(markedPrinted(w, rowOf(w, QStringLiteral("OR104522"))));
        EXPECT_TRUE(painted(w, rowOf(w, QStringLiteral("OR104522"))));
        w.ui->ToolbarButton2->click();
      }),
      [&] { toolbar->click(); });
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
}

// A form whose template cannot be opened was never shown: it stays in the queue unprinted.
TEST_F(PrintQueue, AFormThatCouldNotBeShownStaysUnprinted) {
  frmTransaction& w = queue();
  // The template folder points at an empty temporary folder so RequestForm.rpt cannot be found;
  // Back's destructor restores the default on every exit, a failed ASSERT included.
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Report"));
  ASSERT_TRUE(QDir().mkpath(folder));
  report::setTemplateFolder(folder);
  const struct Back {
    ~Back() { report::setTemplateFolder(QString()); }
  } back;
  w.ui->grdList->setRow(rowOf(w, QStringLiteral("C1006W")));
  // Called directly rather than through Label2; it raises one message naming the missing template.
  w.PrintRequestForm();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("RequestForm.rpt"))) << qPrintable(script->messages[0].text);
  // Three empty values joined give ',,', so none of the three lines was marked.
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Printed) FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'C1006W'")),
            QStringLiteral(",,"));
  EXPECT_FALSE(markedPrinted(w, rowOf(w, QStringLiteral("C1006W"))));
}

TEST_F(PrintQueue, OnlyCapitalORMakesARequestPaid) {
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (HospNum, IDNum, RefNum, RevenueID, ItemID, Description, "
                         "Amount, TransDate, Status) VALUES ('W1001', 'CASH', 'or104599', 'WC', 'WC001', "
                         "'OB ULTRASOUND (PELVIC)', 1200, '2026-12-12 09:00:00', 'P')"));
  frmTransaction& w = queue();
  // The lowercase reference is listed but, without the capital OR, not painted.
  const int row = rowOf(w, QStringLiteral("or104599"));
  ASSERT_GT(row, 0);
  EXPECT_FALSE(painted(w, row));
  QString text;
  printNextPreview(text);
  w.ui->grdList->setRow(row);
  w.PrintRequestForm();
  EXPECT_EQ(scalar(QStringLiteral("SELECT Printed FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'or104599'")),
            QStringLiteral("Y"))
      << "marked on the request, not on an assessment";
}

// A print without a choice prints the last row: that row shows lit and in view, also where
// the list scrolls, and it is the row printed.
TEST_F(PrintQueue, TheLastRowAPrintTakesWithoutAChoiceIsLitAndInView) {
  frmTransaction& w = queue();
  ui::FlexGrid* g = w.ui->grdList;
  // rows() counts the header, so the last data row is rows() - 1.
  const int last = g->rows() - 1;
  EXPECT_GT(g->verticalScrollBar()->maximum(), 0) << "the list is longer than its view";
  const QModelIndexList lit = g->selectionModel()->selectedRows();
  EXPECT_EQ(lit.size(), 1);
  // Selection rows count from 0 and grid rows from 1: with 20 data rows, rows() is 21, the last
  // row is 20 and the lit model row is 19.
  EXPECT_EQ(lit.value(0).row() + 1, last) << "the last row is lit";
  const QRect shown = g->visualRect(g->model()->index(lit.value(0).row(), 1));
  // Inside the viewport means the cell's rectangle lies fully within its height after any
  // scrolling.
  EXPECT_TRUE(shown.top() >= 0 && shown.bottom() < g->viewport()->height()) << "and in view";
  QTest::mouseClick(w.ui->Label2, Qt::LeftButton);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("Ref. No. ") + g->textMatrix(last, 9))) << qPrintable(previews[0].pdf);
}

TEST_F(PrintQueue, AnEmptyQueueRefusesToPrint) {
  // Every request and assessment is marked printed and moved to an old date, so nothing qualifies
  // for the queue.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET Printed = 'Y', TransDate = '2026-01-01'"));
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET Printed = 'Y', TransDate = '2026-01-01'"));
  frmTransaction& w = queue();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("No Patient Found.")});
  // Only the header row is left.
  EXPECT_EQ(w.ui->grdList->rows(), 1);
  w.PrintRequestForm();
  EXPECT_EQ(script->texts().last(), QStringLiteral("Can't Print Request Form. Please Select Patient."));
  EXPECT_TRUE(previews.isEmpty());
}

}  // namespace
