/*
 * Runs the film-type master entry: a code, a description and an amount typed in order, with the
 * section's existing film types listed in the grid. Leaving the code box checks the code against
 * the section's film table. Leaving the amount box appends the typed row to the grid. Save checks
 * the code and amount again before inserting through the doubt tracker. The table name comes from
 * films::filmTable for Globals::gstrSectionKind, so the list, the checks and the insert all follow
 * the current section kind.
 */
#include "films/frmBuildFilms.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "films/FilmTypes.h"
#include "films/FilmsCommon.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmBuildFilms.h"

frmBuildFilms::frmBuildFilms() : ui(std::make_unique<Ui::frmBuildFilms>()) {
  ui->setupUi(this);
  films::makeBorderless(this, ui->Shape1, ui->Shape2, ui->imgImage1, ui->lblLabel_3);
  QTableWidget* g = ui->grdFilms;
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();

  // Code and description are upper-cased as typed, and Enter moves on through all three boxes.
  for (QLineEdit* box : {ui->txtCode, ui->txtDescription}) ui::upperCase(box);
  for (QLineEdit* box : {ui->txtCode, ui->txtDescription, ui->txtAmount}) ui::enterMovesOn(box);
  // Save is enabled only while the amount box holds any text; formLoad disables it again.
  connect(ui->txtAmount, &QLineEdit::textChanged, this,
          [this](const QString& t) { ui->cmdSave->setEnabled(!t.isEmpty()); });

  // The buttons do not make the box being left run its step.
  leave_ = new requests::LeaveChecks(this, [this] { return isLoaded(); });
  leave_->add(ui->txtCode, [this] {
    CheckDuplicateCode();
    return true;
  });
  // The row only goes into the grid; nothing is written until Save.
  leave_->add(ui->txtAmount, [this] {
    AddEntryToList();
    return true;
  });
  leave_->exempt(ui->cmdSave);
  leave_->exempt(ui->cmdClose);
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmBuildFilms::cmdSave_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmBuildFilms::cmdClose_Click);
}

frmBuildFilms::~frmBuildFilms() = default;

void frmBuildFilms::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  films::placeOnScreen(this, 2490, 1110);
}

void frmBuildFilms::formLoad() {
  for (QLineEdit* box : {ui->txtCode, ui->txtDescription, ui->txtAmount}) box->clear();
  ui->cmdSave->setEnabled(false);
  films::listFilmTypes(ui->grdFilms, Globals::gstrSectionKind,
                       QStringLiteral("  |^Code        |Description                             |<Amount          "));
  ui->txtCode->setFocus();
}

void frmBuildFilms::formActivate() { ColorScheme::apply(this, ui->Shape2, ui->lblLabel_3); }

// Codes are compared and stored trimmed and upper-cased, so " ab " and "AB" are the same code.
QString frmBuildFilms::code() const { return ui->txtCode->text().trimmed().toUpper(); }

bool frmBuildFilms::codeExists(const QString& code) const {
  // The table side is trimmed and upper-cased too, so a stored "ab " counts as taken for "AB". Any
  // matching row is enough.
  return !Globals::conn()
              .open(db::Statement::sql(QStringLiteral("SELECT * FROM ") + films::filmTable(Globals::gstrSectionKind) +
                                           QStringLiteral(" WHERE upper(trim(Code)) = ?"),
                                       {code}))
              .eof();
}

void frmBuildFilms::CheckDuplicateCode() {
  try {
    // On a database error the code box keeps its text.
    if (!codeExists(code())) return;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  ui::info(QStringLiteral("Code already exist."), QStringLiteral("Message"));
  // A taken code is cleared from the box, so it cannot stay in place.
  ui->txtCode->clear();
}

void frmBuildFilms::AddEntryToList() {
  // The grid row shows the texts as typed, including blanks that Save trims from the code and
  // amount.
  films::addFilmRow(ui->grdFilms, {ui->txtCode->text(), ui->txtDescription->text(), ui->txtAmount->text()});
}

void frmBuildFilms::cmdSave_Click() {
  const QString code = this->code();
  // A film type without a code is no film type: nothing is written and the entry stays.
  if (code.isEmpty()) {
    ui::info(QStringLiteral("Please enter the code."), QStringLiteral("Message"));
    ui->txtCode->setFocus();
    return;
  }
  const QString amount = ui->txtAmount->text().trimmed();
  // The film table's amount is a number: a text it cannot take is refused, as the server's
  // column refuses it, and nothing is written.
  if (!conv::isNumeric(amount)) {
    ui::info(QStringLiteral("The amount must be a number."), QStringLiteral("Message"));
    ui->txtAmount->setFocus();
    return;
  }
  bool taken = false;
  try {
    if (!doubt_.run(
            Globals::conn(), {code, {ui->txtDescription->text(), amount}},
            QStringLiteral("the film %1").arg(code),
            [&] {
              // A code the table holds already is refused as the code box refuses it, and the
              // entry stays as typed.
              if (codeExists(code)) {
                taken = true;
                return;
              }
              Globals::conn().execute(db::Statement::sql(QStringLiteral("INSERT INTO ") +
                                                             films::filmTable(Globals::gstrSectionKind) +
                                                             QStringLiteral(" (Code, Description, Amount) VALUES (?, ?, ?)"),
                                                         {code, ui->txtDescription->text(), amount.toDouble()}));
            },
            windowTitle()))
      return;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  if (taken) {
    ui::info(QStringLiteral("Code already exist."), QStringLiteral("Message"));
    ui->txtCode->setFocus();
    return;
  }
  // Only a written film type closes the window; every refusal leaves the entry open.
  unload();
}

void frmBuildFilms::cmdClose_Click() { unload(); }
