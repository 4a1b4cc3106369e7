#pragma once
#include <QString>
#include <QVector>
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace Ui {
class frmBorrowReport;
class frmReturnReport;
}  // namespace Ui

namespace films {

// The one design of the two film-loan report windows: the user picks the order of the
// report among the options (index 0 "Patient Name" first when the window opens) and presses
// "&View"; the report prints by its parameters' names into a modal preview, with the
// option's sort letter ("A" for index 0, "B" for index 1, ...), and the window stays open.
class FilmLoanReport : public ui::Dialog {
  Q_OBJECT
 public:
  // The sort letter and the caption of the selected option (the first selected, by index).
  QString sortLetter() const;
  QString sortCaption() const;

  // "&View": prints the report in the selected order.
  void cmdView_Click();

  // The sort options by index, and the band label, from the window's form.
  virtual QVector<QRadioButton*> optSort() const = 0;
  virtual QLabel* band() const = 0;

 protected:
  FilmLoanReport(const QString& templateFile, const QString& captionPrefix);
  // Connects the buttons (the derived window's constructor calls it once its form is set up).
  void setUpButtons(QPushButton* view, QPushButton* close);

  void formLoad() override;
  void formActivate() override;

 private:
  int selectedIndex() const;

  QString templateFile_;
  QString captionPrefix_;
};

}  // namespace films

// "Borrowed Films Report Options": the films out on loan.
class frmBorrowReport : public films::FilmLoanReport, public ui::SingleInstance<frmBorrowReport> {
  Q_OBJECT
 public:
  frmBorrowReport();
  ~frmBorrowReport() override;
  // Prints "BorrowedFilms.rpt" in the selected order.
  void PrintBorrowedFilms() { cmdView_Click(); }
  const std::unique_ptr<Ui::frmBorrowReport> ui;
  QVector<QRadioButton*> optSort() const override;
  QLabel* band() const override;
};

// "Returned Films Report Options": the films that came back.
class frmReturnReport : public films::FilmLoanReport, public ui::SingleInstance<frmReturnReport> {
  Q_OBJECT
 public:
  frmReturnReport();
  ~frmReturnReport() override;
  // Prints "ReturnedFilms.rpt" in the selected order.
  void PrintReturnedFilms() { cmdView_Click(); }
  const std::unique_ptr<Ui::frmReturnReport> ui;
  QVector<QRadioButton*> optSort() const override;
  QLabel* band() const override;
};
