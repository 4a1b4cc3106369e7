/*
 * Shared pieces of the request windows. LeaveChecks ties a check to each line edit. It runs the
 * check when the focus leaves the box for another control of the same window, or when a button is
 * clicked, and puts the focus back while the check fails. Its userText_, unchecked_ and passed_
 * maps track which text the user typed, which text still awaits its check and which text last
 * passed. The free functions fill patient options, find doctors, run a save in one transaction
 * with its failure messages, post lines through stored procedures, and preview or print slips.
 */
#include "requests/RequestCommon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/conv/Conv.h"
#include "platform/conv/Count.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Settings.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "requests/ChargeGrid.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/Openers.h"
#include "shell/StoredProcs.h"

namespace requests {

using db::Statement;

// --- Leave checks -------------------------------------------------------------------------

LeaveChecks::LeaveChecks(QWidget* window, std::function<bool()> alive)
    : QObject(window), window_(window), alive_(std::move(alive)), swallower_(new ui::ClickSwallower(window)) {}

// boxes_ keeps the order of adding, and pendingPass checks boxes in that order.
void LeaveChecks::add(QLineEdit* box, std::function<bool()> check) {
  checks_.insert(box, std::move(check));
  boxes_.append(box);
  box->installEventFilter(this);
  // What the user changes waits for the check; what the program puts in is its own.
  connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    userText_.insert(box, text);
    unchecked_.insert(box);
  });
  // textChanged fires for the user's edits and for setText alike. Text equal to what textEdited
  // just recorded is the user's own and stays pending. Any other text is the program's, so the
  // box's pending state and its last passed text are dropped.
  connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
    auto it = userText_.constFind(box);
    if (it != userText_.constEnd() && it.value() == text) return;
    userText_.remove(box);
    unchecked_.remove(box);
    passed_.remove(box);
  });
}

void LeaveChecks::exempt(QWidget* control) { exempt_.insert(control); }

// The earlier flag is restored rather than cleared, so a nested call keeps the outer call quiet.
// While fn runs, leave() does nothing, so focus moves made inside start no check.
void LeaveChecks::quietly(const std::function<void()>& fn) {
  const bool was = quiet_;
  quiet_ = true;
  fn();
  quiet_ = was;
}

// A box without a check always passes. On a pass, the current text is recorded as passed and the
// box is no longer pending.
bool LeaveChecks::passes(QLineEdit* box) {
  auto it = checks_.constFind(box);
  if (it == checks_.constEnd()) return true;
  if (!it.value()()) return false;
  passed_.insert(box, box->text());
  unchecked_.remove(box);
  return true;
}

// The first pending box that fails takes the focus and stops the pass. alive_ is asked after each
// check because a check may show messages or close the window.
bool LeaveChecks::pendingPass() {
  for (QLineEdit* box : boxes_) {
    if (!unchecked_.contains(box)) continue;
    if (!passes(box)) {
      if (alive_()) quietly([box] { box->setFocus(Qt::OtherFocusReason); });
      return false;
    }
    if (!alive_()) return false;
  }
  return true;
}

void LeaveChecks::onClick(QAbstractButton* button, std::function<void()> action) {
  connectClick(button, std::move(action), false);
}

void LeaveChecks::onSave(QAbstractButton* button, std::function<void()> action) {
  connectClick(button, std::move(action), true);
}

void LeaveChecks::connectClick(QAbstractButton* button, std::function<void()> action, bool saves) {
  connect(button, &QAbstractButton::clicked, this, [this, button, saves, action = std::move(action)] {
    // A window no longer alive ignores the click entirely.
    if (!alive_()) return;
    if (!exempt_.contains(button)) {
      // A click that did not move the focus (a shortcut key) leaves the box now.
      auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (box && checks_.contains(box)) {
        if (!passes(box)) {
          if (alive_()) quietly([box] { box->setFocus(Qt::OtherFocusReason); });
          return;
        }
        if (!alive_()) return;
        // The focus is moved to the button quietly, so that moving it does not check the same box
        // a second time through leave().
        quietly([button] { button->setFocus(Qt::OtherFocusReason); });
      }
      // Only save buttons also require every other pending box to pass.
      if (saves && !pendingPass()) return;
    }
    action();
  });
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event) {
  // The filter only watches and never consumes, so the box still receives its focus-out.
  if (event->type() != QEvent::FocusOut) return false;
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || !checks_.contains(box)) return false;
  // leave() may refuse and put the focus back; the pending mark below is applied either way.
  leave(box, static_cast<QFocusEvent*>(event)->reason());
  // Left without its check passing (a list or another window took the activation, the window
  // moved the focus itself, the check refused): the value waits for its check. An empty box
  // that never passed holds nothing to check.
  if (box->text() != passed_.value(box)) unchecked_.insert(box);
  return false;
}

void LeaveChecks::leave(QLineEdit* box, Qt::FocusReason reason) {
  if (quiet_) return;
  // Focus lost to another window, a popup or the menu bar is not a leave within this window, and
  // the value waits for its check.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
    return;
  QWidget* next = QApplication::focusWidget();
  // No check runs when the focus goes nowhere, stays in the box, leaves the window or reaches an
  // exempt control.
  if (!next || next == box || next->window() != window_ || exempt_.contains(next)) return;
  // The window is asked only now: a window being destroyed hides itself and sends its box a
  // focus-out that goes nowhere, when the window can no longer answer.
  if (!alive_()) return;
  const bool clicking = reason == Qt::MouseFocusReason;
  // This counts the open modals before the check, to tell afterwards whether the check showed a
  // list or a message.
  const int shown = ui::modalsShown();
  if (!passes(box)) {
    // A mouse click that moved the focus is swallowed, so the control clicked does not act on a
    // value that was refused.
    if (clicking) swallower_->swallow();
    if (alive_()) quietly([box] { box->setFocus(Qt::OtherFocusReason); });
    return;
  }
  // A check that took the user through a list or a message and let the box go: the button
  // clicked still acts, as after any leave.
  auto* button = qobject_cast<QAbstractButton*>(next);
  // The click is replayed only when a modal opened during the check, the focus came by mouse and
  // it landed on a button.
  if (clicking && button && ui::modalsShown() != shown && alive_()) swallower_->clickInstead(button);
}

// --- Patient boxes ------------------------------------------------------------------------

bool isBillingDateToday(const QString& billingDate, const QString& today) {
  // An empty or blank billing date is never today; any other date is compared in its shown form.
  const QString b = billingDate.trimmed();
  return !b.isEmpty() && conv::shownDate(b) == today;
}

void selectOption(const QVector<QRadioButton*>& options, int index) {
  // An out-of-range index, such as the -1 from civilStatusIndex, leaves the options as they are.
  if (index < 0 || index >= options.size()) return;
  options[index]->setChecked(true);
}

// Unlike selectOption, an out-of-range index here unchecks every option.
void selectOnly(const QVector<QRadioButton*>& options, int index) {
  if (index >= 0 && index < options.size()) {
    options[index]->setChecked(true);
    return;
  }
  for (QRadioButton* o : options) {
    const bool exclusive = o->autoExclusive();
    // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is lifted for
    // each button and then restored.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(exclusive);
  }
}

int civilStatusIndex(const QString& code) {
  const QString c = code.trimmed();
  // For example " 3 " gives 3, while "6", "A" or "12" give -1.
  if (c.size() == 1 && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('5')) return c[0].unicode() - '0';
  return -1;
}

// --- The requesting doctor ----------------------------------------------------------------

bool pickDoctor(QLineEdit* txtDoctorID, QLineEdit* txtDoctor) {
  clsQuillon& q = *Globals::gobjQuillon;
  // A search that gives no doctor leaves both boxes unchanged and returns false.
  if (!q.SearchListing(QString(), clsQuillon::Doctors)) return false;
  const clsQuillon::Doctor& d = q.DoctorRecord;
  txtDoctorID->setText(d.ResultCode);
  // The name is written as "Last, First Middle", with no "DR." prefix.
  txtDoctor->setText(d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') + d.MiddleName);
  return true;
}

bool lookUpDoctor(const QString& criteria, QLineEdit* txtDoctorID, QLineEdit* txtDoctor) {
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(criteria, clsQuillon::Doctors)) return false;
  const clsQuillon::Doctor& d = q.DoctorRecord;
  // Here the name gets a "DR. " prefix and no space after the comma, unlike pickDoctor.
  txtDoctor->setText(QStringLiteral("DR. ") + d.LastName + QLatin1Char(',') + d.FirstName + QLatin1Char(' ') +
                     d.MiddleName);
  txtDoctorID->setText(d.ResultCode);
  return true;
}

bool checkDoctorCode(QLineEdit* txtDoctorID, QLineEdit* txtDoctor) {
  // The code "0" is accepted without a look-up, and the name box is left as it is.
  if (txtDoctorID->text().trimmed() == QLatin1String("0")) return true;
  // The typed code is the search's criteria; a failed search falls through to the message and puts
  // the focus back in the code box.
  if (lookUpDoctor(txtDoctorID->text(), txtDoctorID, txtDoctor)) return true;
  ui::msg(QStringLiteral("You have inputed invalid doctor code. \nPlease recheck."), QMessageBox::Ok,
          ui::Icon::Information);
  txtDoctorID->setFocus(Qt::OtherFocusReason);
  return false;
}

bool doctorGiven(const QLineEdit* txtDoctorID, const QLineEdit* txtDoctor) {
  // No trimming is done, so boxes holding only blanks count as given.
  if (!txtDoctor->text().isEmpty() && !txtDoctorID->text().isEmpty()) return true;
  ui::msg(QStringLiteral("Cannot save charges withour requesting doctor."), QMessageBox::Ok, ui::Icon::Critical,
          QStringLiteral("Message"));
  return false;
}

// --- A save -------------------------------------------------------------------------------

QString patientName(const QString& last, const QString& first, const QString& middle) {
  // For example ("Cruz ", "Ana", "") gives "Cruz, Ana". With no first or middle name, the result
  // is the trimmed last name alone.
  const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
  return given.isEmpty() ? last.trimmed() : last.trimmed() + QStringLiteral(", ") + given;
}

QString patientName(const PatientBoxes& p) {
  return patientName(p.txtSname->text(), p.txtFname->text(), p.txtMname->text());
}

void requirePatient(const ChargedPatient& patient) {
  QStringList missing;
  // When both are missing, one PatientMissing carries "hospital number and " followed by idName.
  if (patient.hospNum.trimmed().isEmpty()) missing << QStringLiteral("hospital number");
  if (patient.idNum.trimmed().isEmpty()) missing << patient.idName;
  if (!missing.isEmpty()) throw PatientMissing{missing.join(QStringLiteral(" and "))};
}

void tellPatientMissing(const PatientMissing& e) {
  ui::msg(QStringLiteral("Cannot save charges without the patient's %1. Nothing was saved.").arg(e.missing),
          QMessageBox::Ok, ui::Icon::Exclamation, QStringLiteral("Message"));
}

std::optional<QString> postSave(const ChargedPatient& patient, const QVariantList& entry, int action,
                                const std::function<QString(db::Connection&)>& number,
                                const std::function<void(db::Connection&, const QString&)>& post,
                                const QStringList& writes, ui::SaveDoubt& doubt) {
  // The key joins the trimmed hospital and id numbers with "|", and goes to the doubt together
  // with the entry and the action.
  const ui::SaveDoubt::Entry saved{patient.hospNum.trimmed() + QLatin1Char('|') + patient.idNum.trimmed(), entry,
                                   action};
  try {
    // The patient is checked before anything reaches the database; a PatientMissing lands in the
    // first catch below.
    requirePatient(patient);
    // Stop ends the save with no number, and Kept returns go.number without posting anything.
    const ui::SaveDoubt::Go go = doubt.mayGoOn(Globals::conn(), saved);
    if (go.kind == ui::SaveDoubt::Go::Stop) return std::nullopt;
    if (go.kind == ui::SaveDoubt::Go::Kept) return go.number;
    ui::WaitCursor wait;
    db::Connection& conn = Globals::conn();
    // Numbering and posting run inside the transaction. An exception before commit skips the
    // commit and lands in the matching catch.
    db::Transaction t(conn, writes);
    const QString slip = number(conn);
    post(conn, slip);
    // The commit is given the slip, so a CommitInDoubt can name it through e.number() in the
    // message below.
    t.commit(slip);
    return slip;
  } catch (const PatientMissing& e) {
    tellPatientMissing(e);
    return std::nullopt;
  } catch (const db::CommitInDoubt& e) {
    doubt.hold(e, saved,
               {ui::forPatient(QStringLiteral("the requests under ") + slipWords(e.number()), patient.name), true},
               QStringLiteral("Message"));
    return std::nullopt;
  } catch (const ExaminationNotPaid& e) {
    const QString line = QStringLiteral("Line %1 (%2 %3)").arg(e.line).arg(e.code.trimmed(), e.name.trimmed());
    // An empty paid list means the receipt holds nothing of the code. Otherwise, the message names
    // every quantity and amount the receipt paid.
    if (e.paid.isEmpty())
      ui::msg(line + QStringLiteral(": this examination was not paid under O.R. number %1, so it cannot be requested "
                                    "under it. Nothing was saved.")
                         .arg(e.orNumber.trimmed()),
              QMessageBox::Ok, ui::Icon::Exclamation);
    else
      ui::msg(line + QStringLiteral(": O.R. number %1 paid this examination as %2, but the line shows %3 x %4. A "
                                    "request under the receipt carries what was paid. Nothing was saved.")
                         .arg(e.orNumber.trimmed(), e.paid.join(QStringLiteral(" or ")), e.quantity.trimmed(),
                              e.amount.trimmed()),
              QMessageBox::Ok, ui::Icon::Exclamation);
    return std::nullopt;
  } catch (const db::DbError& e) {
    ui::msg(QStringLiteral("The request was not saved: nothing was posted and no charge-slip number was used.\n\n") +
                e.message(),
            QMessageBox::Ok, ui::Icon::Critical, QStringLiteral("Message"));
    return std::nullopt;
  }
}

void tellNothingToSave() {
  ui::msg(QStringLiteral("There are no entries to be saved."), QMessageBox::Ok, ui::Icon::Exclamation);
}

// For example "OR123" is a cashier's O.R. number, while "CS45" is a charge slip.
bool paidAtCashier(const QString& orNumber) { return orNumber.left(2) == QLatin1String("OR"); }

QString slipWords(const QString& number) {
  const QString n = number.trimmed();
  return (paidAtCashier(n) ? QStringLiteral("O.R. number ") : QStringLiteral("charge slip ")) + n;
}

namespace {
// An amount in whole cents, read as written; none when it holds a fraction of a cent (or
// more digits than a count of cents holds): no paid amount is that.
std::optional<qint64> wholeCents(const QString& amount) {
  // The figure is a count of digits at a scale; the two loops bring it to scale 2, which is cents.
  // For example, digits 1505 at scale 1 becomes 15050. Digits 10050 at scale 3 becomes 1005.
  // Digits 1005 at scale 3 gives none.
  conv::Figure f = conv::Figure::leading(amount);
  for (; f.scale > 2; --f.scale) {
    // A nonzero digit past the cents is a fraction of a cent.
    if (f.digits % 10 != 0) return std::nullopt;
    f.digits /= 10;
  }
  for (; f.scale < 2; ++f.scale)
    if (qMulOverflow(f.digits, qint64(10), &f.digits)) return std::nullopt;
  return f.digits;
}
}  // namespace

void takePaidLine(db::Connection& conn, const QString& orNumber, const QString& revenueID, int line,
                  const QString& code, const QString& name, const QString& quantity, const QString& amount) {
  // An amount that is not whole cents goes to the procedure as a null value.
  const std::optional<qint64> cents = wholeCents(amount);
  // The procedure marks at most one line: none changed, none was left to take.
  if (conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CashUpdate"),
                                   {orNumber, code, revenueID, quantity, cents ? QVariant(*cents) : QVariant()})) != 0)
    return;
  // What the receipt still holds of the code, for the refusal to name.
  ExaminationNotPaid refused{line, code, name, orNumber, quantity, amount, {}};
  for (db::Recordset rs = conn.open(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_ListOutExams"),
                                                    {orNumber, QStringLiteral("0")}));
       !rs.eof(); rs.moveNext()) {
    if (rs.text(QStringLiteral("Code")) != code) continue;
    const QString figures = conv::plainNumber(rs.field(QStringLiteral("Quantity")).toDouble()) +
                            QStringLiteral(" x ") + conv::money(rs.field(QStringLiteral("Amount")).toDouble());
    // Equal figures are kept once; for example, two lines of "1 x 150.00" give one entry.
    if (!refused.paid.contains(figures)) refused.paid << figures;
  }
  // This is reached whenever the procedure changed no row. postSave catches the exception and
  // names the line, and the transaction is left without its commit.
  throw refused;
}

void postDoctorFee(db::Connection& conn, const QString& kind, const QString& slip, const QString& idNum,
                   const QString& doctorCode, const QString& amount) {
  conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_DoctorCharge"),
                               {kind, slip, idNum, doctorCode, amount, Globals::employeeCode()}));
}

void postRequestOnly(db::Connection& conn, const RequestOnlyLine& l) {
  conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveRequestOnly"),
                               {Globals::gstrRevenueID, l.hospNum, l.idNum, l.itemCode, l.doctorID, l.quantity, l.amount,
                                l.roomNum, l.slip, l.deptCode, Globals::employeeCode()}));
}

void postNursingUpdate(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& itemCode) {
  conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_InNurseUpdate"),
                               {hospNum, idNum, itemCode, Globals::gstrRevenueID}));
}

void postStockCard(db::Connection& conn, const StockCardLine& l) {
  // The stock type goes in carrying the inventory code; what comes back is not used.
  QString stockType = l.inventoryCode;
  // stockType is a local copy handed on as the stock type, and what the call leaves in it is
  // dropped.
  ModFunc::PostStockCard(conn, stockType, l.hospNum, l.idNum, l.itemCode, l.slip, l.quantity, l.amount, QString(),
                         l.location, l.roomNum);
}

void editFilms(ChargeGrid& grid) {
  // A grid without film columns does nothing.
  const int first = grid.column(Col::Film1);
  if (first < 0) return;
  const int r = grid.row();
  QVariantMap args;
  // The line's counts are read as the films dialog reads its own cells (the dialog writes
  // only counts of its 16-bit range back).
  for (int i = 0; i < 7; ++i)
    args.insert(QStringLiteral("Film%1").arg(i + 1), int(qBound(-32768.0, conv::filmCount(grid.cellAt(r, first + i)), 32767.0)));
  const QVariantMap counts = shell::open(shell::opener::frmFilms, args).toMap();
  // An empty answer writes nothing and does not advance.
  if (counts.isEmpty()) return;
  for (int i = 0; i < 7; ++i)
    grid.setCellAt(r, first + i, QString::number(counts.value(QStringLiteral("Film%1").arg(i + 1)).toInt()));
  grid.Advance();
}

// The grid is cut back to its heading rows only.
void clearLines(ChargeGrid& grid) { grid.grdTable->setRows(grid.grdTable->fixedRows()); }

void loadNursingLines(ChargeGrid& grid, const QString& idNumber) {
  ui::FlexGrid* g = grid.grdTable;
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spOB_NurseRequestByIdNum"), {idNumber}));
  // An empty result leaves the grid unbound, and no lines are kept.
  if (!rs.isEmpty()) g->bind(rs);
  g->setEnabled(true);
  // The second set-up cuts the grid back to one line; the station's lines are put back.
  QVector<QStringList> lines;
  if (!rs.isEmpty())
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
      QStringList cells;
      // Cells are kept from column 1 on, skipping the fixed column 0.
      for (int c = 1; c < g->cols(); ++c) cells << g->textMatrix(r, c);
      lines << cells;
    }
  grid.InitChargeGrid();
  if (lines.isEmpty()) return;
  // Line i goes back to row 1 + i, under the single heading row.
  g->setRows(1 + lines.size());
  for (int i = 0; i < lines.size(); ++i) {
    // Cells beyond the re-made grid's columns are dropped.
    for (int c = 0; c < lines[i].size() && c + 1 < g->cols(); ++c) g->setTextMatrix(1 + i, c + 1, lines[i][c]);
    // Each restored line is passed to takeAsHanded.
    grid.takeAsHanded(1 + i);
  }
}

// --- Slips --------------------------------------------------------------------------------

void previewChargeSlip(const QString& slip, const QString& idNumber, const std::function<void()>& fill) {
  // The hourglass stays through the preview and goes when it is closed.
  ui::WaitCursor wait;
  // The buffer is cleared before fill runs, so the report shows only what fill writes; an empty
  // fill leaves it cleared.
  StoredProcs::ClearChargeSlipBuffer();
  if (fill) fill();
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Chargeslip_NewFormat.rpt")),
                      QStringLiteral("CHARGESLIP"), false,
                      {slip, idNumber.trimmed(), Globals::gstrRevenueID, Globals::gstrCompany, Globals::gstrAddress,
                       Globals::gobjUser ? Globals::gobjUser->employeename() : QString()});
}

ModFunc::NameTable costCenterNames(const CostCenterSlip& s) {
  // With no user logged on, the issuer's name is empty.
  const QString name = Globals::gobjUser ? Globals::gobjUser->employeename() : QString();
  return {{QStringLiteral("TITLE"), s.title},
          {QStringLiteral("PATIENT"), s.patient},
          {QStringLiteral("COMPANY"), s.company},
          {QStringLiteral("ADMNO"), s.admNo},
          {QStringLiteral("ISSUER"), name},
          {QStringLiteral("REMARKS"), QString()},
          {QStringLiteral("USERID"), Globals::employeeCode()},
          {QStringLiteral("CHARGEDATE"), s.chargeDate},
          {QStringLiteral("HOSPITAL"), Globals::gstrCompany},
          {QStringLiteral("ADDRESS"), Globals::gstrAddress},
          {QStringLiteral("HOSPITALTITLE"), Globals::gstrTitle},
          {QStringLiteral("TIN"), hospitalTin()},
          {QStringLiteral("HOSPNUM"), s.hospNum},
          {QStringLiteral("ROOMNUM"), s.roomNum},
          {QStringLiteral("DOCTOR"), s.doctor},
          {QStringLiteral("AGE"), s.age},
          {QStringLiteral("REMARKSTITLE"), s.nursing ? QStringLiteral("Remarks") : QString()},
          {QStringLiteral("COSTCENTERNUM"), s.slip},
          {QStringLiteral("REQUESTINGNURSE"), s.requestingNurse}};
}

void printCostCenterSlip(const ModFunc::NameTable& names) {
  const QString path = ModFunc::ReportPath(QStringLiteral("ChargeSlipNew.rpt"));
  try {
    // The open report is kept in the global; on an error it is reset, so no half-made report is
    // kept.
    Globals::gobjReport = report::Report::open(path);
    for (auto& table : Globals::gobjReport->tables()) ModFunc::LogOnReportTable(table, QStringLiteral("REPORTS"));
    for (auto& field : Globals::gobjReport->parameterFields()) {
      const QString name = field.name().toUpper();
      // Parameter names are upper-cased before matching the table's keys. A parameter not in the
      // table keeps its value.
      for (const auto& [known, value] : names)
        if (known == name) {
          field.setCurrentValue(value);
          break;
        }
    }
  } catch (const report::ReportError& e) {
    Globals::gobjReport.reset();
    ui::showError(QStringLiteral("The report ChargeSlipNew.rpt cannot be printed.\n\n") + e.message());
    return;
  }
  // This is reached only when opening and filling the report succeeded.
  ModFunc::ShowOrPrintReport(false, QString(), 1);
}

void previewCostCenterSlip(const ModFunc::NameTable& names, const QString& slip) {
  ModFunc::PrintTable t;
  t.templateFile = ModFunc::ReportPath(QStringLiteral("ChargeSlipNew.rpt"));
  t.database = QStringLiteral("REPORTS");
  // The caption carries the slip number, e.g. "Charge Slip " followed by the number.
  t.caption = QStringLiteral("Charge Slip ") + slip;
  t.names = names;
  t.secondDisplayOption = true;
  ModFunc::PrintByNames(t);
}

void showNextChargeSlip() {
  try {
    // A database error is shown to the user rather than passed on.
    StoredProcs::ShowNextChargeSlipNo();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

QString requestingNurseName(const QString& employeeID) {
  // An empty ID is returned as it is, and an ID not found returns the ID itself in place of a
  // name.
  if (employeeID.isEmpty()) return employeeID;
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("Select top 1 * From Password..tbPasswordMain Where EmployeeID = ?"), {employeeID}));
  if (rs.eof()) return employeeID;
  return rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.text(QStringLiteral("FirstName")) +
         QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName"));
}

QString hospitalTin() {
  // When the setting is absent, the all-zero TIN text is returned.
  return ui::getSetting(QStringLiteral("Sonavel"), QStringLiteral("Hospital"), QStringLiteral("TIN"),
                        QStringLiteral("TIN: 000-000-000-000"))
      .toString();
}

}  // namespace requests
