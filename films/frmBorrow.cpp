/*
 * Drives the film loan window. The constructor adds a status bar under the designed form and hooks
 * the person boxes. formLoad clears the boxes, fills the request and patient through loadRequest,
 * then reads the open loan to choose borrow or return mode. formActivate puts the focus once in
 * that mode's person box, and cmdSave_Click sends the matching save through the doubt tracker.
 * requestNum_ is copied from RequestNum at load, so every later look-up and save uses the number
 * as it was then.
 */
#include "films/frmBorrow.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "films/FilmsCommon.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "requests/clsPatientInfo.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "ui_frmBorrow.h"

namespace {
const QString kHint = QStringLiteral("Press <F2> for list of doctors, <F3> for list of Karvex Users, or type name.");
// An invalid time, such as a loan with a null BorrowedDate, shows as an empty box instead of a
// formatted text.
QString dateText(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
QString timeText(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("hh:mm AP")) : QString(); }
}  // namespace

frmBorrow::frmBorrow() : ui(std::make_unique<Ui::frmBorrow>()) {
  ui->setupUi(this);
  sbar = new QStatusBar(this);
  sbar->setObjectName(QStringLiteral("sbar"));
  sbar->setSizeGripEnabled(false);
  sbarPanel1 = new QLabel(sbar);
  sbarPanel1->setObjectName(QStringLiteral("sbarPanel1"));
  sbar->addWidget(sbarPanel1, 1);
  // The status bar is not part of the designed layout. The window grows by the bar's height, and
  // the bar is placed over the added strip at the bottom.
  const int barHeight = sbar->sizeHint().height();
  resize(width(), height() + barHeight);
  sbar->setGeometry(0, height() - barHeight, width(), barHeight);
  setFixedBorder();

  // The window filters both person boxes itself, so eventFilter can show the hint on focus and
  // catch F2 and F3.
  for (QLineEdit* box : {ui->txtBorrowedBy, ui->txtReturnedBy}) box->installEventFilter(this);
  ui::enterMovesOn(ui->txtBorrowedBy, [this] { ui->txtLocation->setFocus(); });
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmBorrow::cmdSave_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmBorrow::cmdClose_Click);
}

frmBorrow::~frmBorrow() = default;

void frmBorrow::clearBoxes() {
  // Every line edit is emptied and both frames are enabled again, since the previous showing may
  // have disabled one of them.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
  ui->lblFileNum->setText(QStringLiteral("File #:"));
  ui->fraBorrow->setEnabled(true);
  ui->fraReturn->setEnabled(true);
  sbarPanel1->clear();
}

// The request and its patient; false when no request was found.
bool frmBorrow::loadRequest() {
  const QString revenue = Globals::gstrRevenueID;
  // The file number of the patient by the department's revenue ID.
  QString fileNumCaption;
  // Only XR, CT and US have a caption and a file-number source. For any other revenue ID, the
  // label keeps "File #:" and the file-number box stays empty.
  if (revenue == QLatin1String("XR")) fileNumCaption = QStringLiteral("XRay Num.");
  else if (revenue == QLatin1String("CT")) fileNumCaption = QStringLiteral("CT Num.");
  else if (revenue == QLatin1String("US")) fileNumCaption = QStringLiteral("Ultra Num.");
  if (!fileNumCaption.isEmpty()) ui->lblFileNum->setText(fileNumCaption);

  const QVariantMap found = shell::open(shell::opener::clsRequestSearch, {{QStringLiteral("RevenueID"), revenue},
                                                                          {QStringLiteral("CancelMode"), false},
                                                                          {QStringLiteral("Criteria"), RequestNum}})
                                .toMap();
  // formLoad ignores this result, so a search closed without a request still goes on to the loan
  // look-up.
  if (!found.value(QStringLiteral("Valid")).toBool()) return false;
  // A request picked in the search's list (the number matched none) fills the patient and
  // request boxes; the number box, the loan look-up and the save keep the caller's number.

  requests::clsPatientInfo patient;
  // A patient that is not found leaves the patient boxes empty, but the request boxes are still
  // filled from the search result.
  if (patient.Search(found.value(QStringLiteral("HospNum")).toString())) {
    ui->txtName->setText(films::fullName(patient.LastName(), patient.FirstName(), patient.MiddleName()));
    ui->txtAge->setText(patient.Age());
    ui->txtBirthDate->setText(conv::shownDate(patient.BirthDate()));
    ui->txtSex->setText(patient.Sex());
    if (revenue == QLatin1String("XR")) ui->txtFileNum->setText(patient.XRayNum());
    else if (revenue == QLatin1String("CT")) ui->txtFileNum->setText(patient.CTNum());
    else if (revenue == QLatin1String("US")) ui->txtFileNum->setText(patient.UltraNum());
  }
  ui->txtIDNum->setText(found.value(QStringLiteral("IDNum")).toString());
  ui->txtExam->setText(found.value(QStringLiteral("Exam")).toString());
  ui->txtRequestDate->setText(found.value(QStringLiteral("TransDate")).toString());
  ui->txtRequestTime->setText(found.value(QStringLiteral("TransTime")).toString());
  ui->txtRequestNum->setText(RequestNum);
  return true;
}

void frmBorrow::formLoad() {
  clearBoxes();
  // Copied before the look-ups, so the loan query, the save and requestNumber() all agree on one
  // value.
  requestNum_ = RequestNum;
  try {
    // A request the search does not find leaves its boxes empty; the loan is still looked up
    // and saved for the number given.
    loadRequest();
    const db::Recordset loan = Globals::conn().open(db::Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_LoadBorrowedFilm"), {Globals::gstrRevenueID, requestNum_.trimmed()}));
    const QDateTime now = QDateTime::currentDateTime();
    // No open loan means the films are in: borrow mode, stamped with the current date and time,
    // with the return frame disabled.
    if (loan.eof()) {
      mode_ = Mode::Borrow;
      ui->txtBorrowedDate->setText(dateText(now));
      ui->txtBorrowedTime->setText(timeText(now));
      ui->fraReturn->setEnabled(false);
    } else {
      // An open loan shows who took the films and where, takes now as the return time and locks
      // the borrow frame.
      mode_ = Mode::Return;
      ui->txtBorrowedBy->setText(loan.text(QStringLiteral("BorrowedBy")));
      ui->txtLocation->setText(loan.text(QStringLiteral("Location")));
      const db::Field borrowed = loan.field(QStringLiteral("BorrowedDate"));
      const QDateTime when = borrowed.isNull() ? QDateTime() : conv::parseDateTime(borrowed.text());
      ui->txtBorrowedDate->setText(dateText(when));
      ui->txtBorrowedTime->setText(timeText(when));
      ui->txtReturnDate->setText(dateText(now));
      ui->txtReturnTime->setText(timeText(now));
      ui->fraBorrow->setEnabled(false);
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    // A database error during load closes the window. firstActivation_ is only set after a
    // successful load, so no focus is placed.
    unload();
    return;
  }
  firstActivation_ = true;
}

void frmBorrow::formActivate() {
  // The mode's person box gets the focus only on the first activation after a load; later
  // activations only reapply the colours.
  if (firstActivation_) {
    firstActivation_ = false;
    (mode_ == Mode::Return ? ui->txtReturnedBy : ui->txtBorrowedBy)->setFocus();
  }
  ColorScheme::apply(this, ui->Label7, ui->Label7);
}

bool frmBorrow::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (box == ui->txtBorrowedBy || box == ui->txtReturnedBy)) {
    // The hint shows only while a person box has the focus.
    if (event->type() == QEvent::FocusIn) sbarPanel1->setText(kHint);
    else if (event->type() == QEvent::FocusOut) sbarPanel1->clear();
    else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_F2 || key == Qt::Key_F3) {
        // F2 lists doctors and F3 employees. The key is consumed, so the box never receives it.
        pickPerson(box, key == Qt::Key_F2);
        return true;
      }
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

void frmBorrow::pickPerson(QLineEdit* box, bool doctors) {
  QString name;
  try {
    if (doctors) {
      // Without the look-up object, or when its listing returns false, the box keeps its text.
      if (!Globals::gobjQuillon) return;
      Globals::gobjQuillon->SearchMode = true;
      if (!Globals::gobjQuillon->SearchListing(QString(), clsQuillon::Doctors)) return;
      const auto& d = Globals::gobjQuillon->DoctorRecord;
      name = films::fullName(d.LastName, d.FirstName, d.MiddleName);
    } else {
      if (!Globals::gobjTarnel) return;
      if (!Globals::gobjTarnel->SearchListing(QString(), clsTarnel::Employees, true)) return;
      const auto& e = Globals::gobjTarnel->Employee;
      name = films::fullName(e.LastName, e.FirstName, e.MiddleName);
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  box->setText(name);
  (box == ui->txtBorrowedBy ? ui->txtLocation : box)->setFocus();
}

void frmBorrow::cmdSave_Click() {
  // Nothing is saved unless the window is loaded.
  if (!isLoaded()) return;
  const bool returning = mode_ == Mode::Return;
  QLineEdit* person = returning ? ui->txtReturnedBy : ui->txtBorrowedBy;
  // A return carries no location. Apostrophes in the typed texts become backticks before they
  // reach the procedure.
  const QString location = returning ? QString() : ui::apostrophesToBackticks(ui->txtLocation->text());
  // The doubt tracker's record key. For example, "1|123" is the return of request 123 and "0|123"
  // is its loan, so the two are tracked apart.
  const QString loan = QString::number(int(returning)) + QLatin1Char('|') + requestNum_;
  try {
    // The procedure gets the revenue ID, 1 for a return or 0 for a loan, the number, the person,
    // the location and the current employee code.
    const db::Statement save =
        db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm"),
                            {Globals::gstrRevenueID, returning ? QStringLiteral("1") : QStringLiteral("0"), requestNum_,
                             ui::apostrophesToBackticks(person->text()), location, Globals::employeeCode()});
    // A loan adds a record, a return changes the open one; the user the save is stamped with is
    // not the entry's.
    if (!doubt_.run(
            Globals::conn(), {loan, {ui::apostrophesToBackticks(person->text()), location}, 0, returning},
            (returning ? QStringLiteral("the return of the films of request %1")
                       : QStringLiteral("the loan of the films of request %1"))
                .arg(requestNum_.trimmed()),
            [&] {
              // The wait cursor covers only the statement itself.
              ui::WaitCursor wait;
              // A return closes the open loan shown: one closed meanwhile is not saved again.
              if (returning)
                Globals::conn().executeKeyed(save);
              else
                Globals::conn().execute(save);
            },
            windowTitle()))
      return;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  // Reached only when the run succeeded and no database error escaped. If the run reports false,
  // the window stays open without a message.
  ui::info(returning ? QStringLiteral("Returned film information has been saved.")
                     : QStringLiteral("Borrowed film information has been saved."));
  unload();
}

void frmBorrow::cmdClose_Click() { unload(); }
