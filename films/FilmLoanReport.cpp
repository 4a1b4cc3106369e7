#include "films/FilmLoanReport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmBorrowReport.h"
#include "ui_frmReturnReport.h"

namespace films {

FilmLoanReport::FilmLoanReport(const QString& templateFile, const QString& captionPrefix)
    : templateFile_(templateFile), captionPrefix_(captionPrefix) {}

void FilmLoanReport::setControls(QLabel* band, QVector<QRadioButton*> options, QPushButton* view, QPushButton* close) {
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  band_ = band;
  optSort = std::move(options);
  connect(view, &QPushButton::clicked, this, &FilmLoanReport::cmdView_Click);
  connect(close, &QPushButton::clicked, this, [this] { unload(); });
}

void FilmLoanReport::formLoad() {
  if (!optSort.isEmpty()) optSort[0]->setChecked(true);
}

void FilmLoanReport::formActivate() { ColorScheme::apply(this, band_, band_); }

int FilmLoanReport::selectedIndex() const {
  for (int i = 0; i < optSort.size(); ++i)
    if (optSort[i]->isChecked()) return i;
  return 0;
}

QString FilmLoanReport::sortLetter() const { return QString(QChar(u'A' + selectedIndex())); }

QString FilmLoanReport::sortCaption() const {
  return optSort.isEmpty() ? QString() : optSort[selectedIndex()]->text();
}

void FilmLoanReport::cmdView_Click() {
  ui::WaitCursor wait;
  ModFunc::PrintTable t;
  t.templateFile = templateFile_;
  t.database = QStringLiteral("RADIOLOGY");
  t.caption = captionPrefix_ + QStringLiteral(" (") + sortCaption() + QLatin1Char(')');
  t.matching = ModFunc::Matching::UpperCased;
  t.names = {{QStringLiteral("HOSPITAL"), Globals::gstrCompany},
             {QStringLiteral("ADDRESS"), Globals::gstrAddress},
             {QStringLiteral("USERID"), Globals::employeeCode()},
             {QStringLiteral("@REVENUEID"), Globals::gstrRevenueID},
             {QStringLiteral("@SORTTYPE"), sortLetter()}};
  wait.release();
  ModFunc::PrintByNames(t);
}

}  // namespace films

namespace {
template <class Form>
QVector<QRadioButton*> options(Form& form, int count) {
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
  setControls(ui->Label7, options(*ui, 7), ui->cmdView, ui->cmdClose);
}
frmBorrowReport::~frmBorrowReport() = default;

frmReturnReport::frmReturnReport()
    : FilmLoanReport(QStringLiteral("ReturnedFilms.rpt"), QStringLiteral("Returned Films Report")),
      ui(std::make_unique<Ui::frmReturnReport>()) {
  ui->setupUi(this);
  setControls(ui->Label7, options(*ui, 10), ui->cmdView, ui->cmdClose);
}
frmReturnReport::~frmReturnReport() = default;
