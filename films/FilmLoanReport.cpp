/*
 * The two film-loan report windows share FilmLoanReport. It connects View and Close, checks the
 * first sort option on each load and prints the report when View is pressed. Each derived window
 * supplies its template and caption prefix, its form, its sort options and its band label. The
 * options are found by object name in the form's options frame: seven for the borrowed films
 * window and ten for the returned films window.
 */
#include "films/FilmLoanReport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmBorrowReport.h"
#include "ui_frmReturnReport.h"

namespace films {

FilmLoanReport::FilmLoanReport(const QString& templateFile, const QString& captionPrefix)
    : templateFile_(templateFile), captionPrefix_(captionPrefix) {}

void FilmLoanReport::setUpButtons(QPushButton* view, QPushButton* close) {
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  connect(view, &QPushButton::clicked, this, &FilmLoanReport::cmdView_Click);
  connect(close, &QPushButton::clicked, this, [this] { unload(); });
}

// Each load starts with option 0 checked, whatever was chosen before.
void FilmLoanReport::formLoad() { optSort().value(0)->setChecked(true); }

void FilmLoanReport::formActivate() { ColorScheme::apply(this, band(), band()); }

int FilmLoanReport::selectedIndex() const {
  const QVector<QRadioButton*> options = optSort();
  for (int i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return i;
  // With no option checked, index 0 is used, so the letter is "A".
  return 0;
}

// Index 2 gives 'A' + 2, "C"; the tenth option of the returned films window gives "J".
QString FilmLoanReport::sortLetter() const { return QString(QChar(u'A' + selectedIndex())); }

QString FilmLoanReport::sortCaption() const { return optSort().value(selectedIndex())->text(); }

void FilmLoanReport::cmdView_Click() {
  // The window's pointer is the arrow with the hourglass until the preview is closed.
  setCursor(Qt::BusyCursor);
  ModFunc::PrintTable t;
  t.templateFile = templateFile_;
  t.database = QStringLiteral("RADIOLOGY");
  // For example "Borrowed Films Report (Patient Name)" when option 0 is selected.
  t.caption = captionPrefix_ + QStringLiteral(" (") + sortCaption() + QLatin1Char(')');
  t.matching = ModFunc::Matching::UpperCased;
  // The company, address, employee code and revenue ID come from the program's globals; @SORTTYPE
  // carries the sort letter.
  t.names = {{QStringLiteral("HOSPITAL"), Globals::gstrCompany},
             {QStringLiteral("ADDRESS"), Globals::gstrAddress},
             {QStringLiteral("USERID"), Globals::employeeCode()},
             {QStringLiteral("@REVENUEID"), Globals::gstrRevenueID},
             {QStringLiteral("@SORTTYPE"), sortLetter()}};
  ModFunc::PrintByNames(t);
  // The busy cursor stays for the whole of PrintByNames, so it is restored only once that call
  // returns.
  unsetCursor();
}

}  // namespace films

namespace {
template <class Form>
QVector<QRadioButton*> options(const Form& form, int count) {
  QVector<QRadioButton*> out;
  for (int i = 0; i < count; ++i)
    out << form.fraOptions->template findChild<QRadioButton*>(QStringLiteral("optSort_%1").arg(i));
  return out;
}
}  // namespace

frmBorrowReport::frmBorrowReport()
    : FilmLoanReport(QStringLiteral("BorrowedFilms.rpt"), QStringLiteral("Borrowed Films Report")),
      ui(std::make_unique<Ui::frmBorrowReport>()) {
  ui->setupUi(this);
  setUpButtons(ui->cmdView, ui->cmdClose);
}
frmBorrowReport::~frmBorrowReport() = default;
QVector<QRadioButton*> frmBorrowReport::optSort() const { return options(*ui, 7); }
QLabel* frmBorrowReport::band() const { return ui->Label7; }

frmReturnReport::frmReturnReport()
    : FilmLoanReport(QStringLiteral("ReturnedFilms.rpt"), QStringLiteral("Returned Films Report")),
      ui(std::make_unique<Ui::frmReturnReport>()) {
  ui->setupUi(this);
  setUpButtons(ui->cmdView, ui->cmdClose);
}
frmReturnReport::~frmReturnReport() = default;
QVector<QRadioButton*> frmReturnReport::optSort() const { return options(*ui, 10); }
QLabel* frmReturnReport::band() const { return ui->Label7; }
