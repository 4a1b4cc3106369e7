#include "requests/ChargeGrid.h"

#include <QKeyEvent>
#include <QValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SaveDoubt.h"
#include "requests/Rates.h"
#include "requests/RequestCommon.h"
#include "requests/clsRadioRevenueCode.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"

namespace requests {
namespace {

// The database's "no current record": a read of a record set that has no row.
bool isNoCurrentRecord(const db::DbError& e) {
  return e.message().contains(QStringLiteral("No current record"), Qt::CaseInsensitive) ||
         e.message().startsWith(QStringLiteral("3021"));
}

}  // namespace

// The editor's check of every change that does not come from code: a change it refuses is
// undone as a whole (a paste of "-5" into Quantity leaves the cell as it was), and the text
// refused is kept so that the user can be told why.
class ChargeGrid::CellCheck : public QValidator {
 public:
  explicit CellCheck(ChargeGrid& g) : QValidator(&g), g_(g) {}
  State validate(QString& text, int&) const override {
    if (g_.acceptsText(g_.editCol_, text)) return Acceptable;
    refused = text;
    return Invalid;
  }
  mutable QString refused;

 private:
  ChargeGrid& g_;
};

ChargeGrid::ColumnLocks::ColumnLocks(ChargeGrid& g, std::initializer_list<int> cols) : table_(g.ColumnLocked) {
  for (int c : cols)
    if (c > 0 && c < table_.size()) saved_.append({c, table_[c]});
}

ChargeGrid::ColumnLocks::~ColumnLocks() {
  for (const auto& [c, v] : saved_)
    if (c < table_.size()) table_[c] = v;
}

void ChargeGrid::ColumnLocks::set(int c, bool locked) {
  if (c > 0 && c < table_.size()) table_[c] = locked;
}

ChargeGrid::ChargeGrid(ui::FlexGrid* grid, QLineEdit* editor, QLineEdit* total, QVector<QLabel*> legend,
                       std::unique_ptr<ChargePolicy> policy, QObject* parent)
    : QObject(parent), grdTable(grid), txtEntry(editor), txtTotal(total), lblDept(std::move(legend)),
      policy_(std::move(policy)) {
  txtEntry->hide();
  txtEntry->installEventFilter(this);
  check_ = new CellCheck(*this);
  txtEntry->setValidator(check_);
  // A refusal is told once the editor has put its text back, never inside its change.
  connect(txtEntry, &QLineEdit::inputRejected, this, [this] {
    if (!settingEditor_ && editing_)
      QMetaObject::invokeMethod(this, [this, r = editRow_, c = editCol_, text = check_->refused] {
        tellRefused(r, c, text);
      }, Qt::QueuedConnection);
  });
  connect(txtEntry, &QLineEdit::textChanged, this, [this] { onEditorChanged(); });
  connect(grdTable, &ui::FlexGrid::LeaveCell, this, [this] { LeaveCell(); });
  connect(grdTable, &ui::FlexGrid::EnterCell, this, [this] { EnterCell(); });
  connect(grdTable, &ui::FlexGrid::Click, this, [this] { onGridClick(); });
  connect(grdTable, &ui::FlexGrid::GotFocus, this, [this](Qt::FocusReason r) { onGridFocus(r); });
  // The editor follows its cell when the grid scrolls.
  for (QScrollBar* bar : {grdTable->verticalScrollBar(), grdTable->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (editing_) placeEditor();
    });
}

ChargeGrid::~ChargeGrid() = default;

QString ChargeGrid::revenueID() { return Globals::gstrRevenueID; }

// --- Set-up -----------------------------------------------------------------------------

void ChargeGrid::InitChargeGrid() {
  const QVector<ColumnDef> defs = policy_->columns();
  const int n = defs.size();
  ColumnLocked = QVector<bool>(n, false);
  ColumnLookup = QVector<bool>(n, false);
  ColumnKind = QVector<int>(n, KeyAny);

  db::Recordset rs = Globals::conn().open(db::Statement::sql(QStringLiteral(
      "SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode Where OBActive = 'Y' Order by ItemName Desc")));
  for (int i = 0; !rs.eof() && i < lblDept.size() && i < policy_->legendLabels(); ++i, rs.moveNext()) {
    lblDept[i]->setText(rs.text(QStringLiteral("RevenueID")) + QLatin1Char('-') + rs.text(QStringLiteral("ItemName")));
    lblDept[i]->setVisible(true);
  }

  editing_ = false;
  txtEntry->hide();
  grdTable->setCols(n);
  grdTable->setFixedCols(1);
  grdTable->setRows(2);
  grdTable->setFixedRows(1);
  grdTable->setColWidth(0, defs[0].width);
  for (int c = 1; c < n; ++c) {
    grdTable->setTextMatrix(0, c, defs[c].heading);
    grdTable->setColWidth(c, defs[c].width);
    ColumnLocked[c] = defs[c].locked;
    ColumnLookup[c] = defs[c].lookup;
    ColumnKind[c] = defs[c].kind;
  }
  grdTable->setCurrent(1, 1);
}

// --- Cells ------------------------------------------------------------------------------

int ChargeGrid::row() const { return grdTable->row(); }
int ChargeGrid::col() const { return grdTable->col(); }
int ChargeGrid::rows() const { return grdTable->rows(); }

QString ChargeGrid::cell(int r, Col c) const {
  const int k = column(c);
  return k < 0 ? QString() : grdTable->textMatrix(r, k);
}

void ChargeGrid::setCell(int r, Col c, const QString& text) {
  const int k = column(c);
  if (k >= 0) grdTable->setTextMatrix(r, k, text);
}

double ChargeGrid::value(int r, Col c) const { return conv::leadingNumber(cell(r, c)); }

QString ChargeGrid::cellAt(int r, int c) const { return grdTable->textMatrix(r, c); }

QVariantList ChargeGrid::entryValues(const QString& doctorID, const QString& doctorName) const {
  // The lines in an order of their own, not the grid's: the same lines typed in another order
  // store the same charges. A line typed twice stays there twice.
  std::vector<std::tuple<QString, QString, double, double>> lines;
  for (int r = 1; r < rows(); ++r) {
    if (cell(r, Col::Code).isEmpty()) continue;
    lines.emplace_back(cell(r, Col::Department), cell(r, Col::Code), value(r, Col::Quantity), value(r, Col::Amount));
  }
  std::sort(lines.begin(), lines.end());
  QVariantList values;
  for (const auto& [department, code, quantity, amount] : lines) values << department << code << quantity << amount;
  return values << ui::SaveDoubt::byCode(doctorID, doctorName);
}
void ChargeGrid::setCellAt(int r, int c, const QString& text) { grdTable->setTextMatrix(r, c, text); }

QString ChargeGrid::editorText() const { return txtEntry->text(); }

void ChargeGrid::setEditorText(const QString& text) {
  settingEditor_ = true;
  txtEntry->setText(text);
  settingEditor_ = false;
  txtEntry->selectAll();
}

// --- The editor -------------------------------------------------------------------------

void ChargeGrid::EnterCell() {
  if (!policy_->enterCell(*this)) return;
  openEditor();
}

void ChargeGrid::openEditor() {
  editing_ = false;
  editRow_ = row();
  editCol_ = col();
  if (editRow_ >= grdTable->fixedRows() && editCol_ >= grdTable->fixedCols())
    grdTable->scrollTo(
        grdTable->model()->index(editRow_ - grdTable->fixedRows(), editCol_ - grdTable->fixedCols()));
  settingEditor_ = true;
  openedText_ = grdTable->textMatrix(editRow_, editCol_);
  txtEntry->setText(openedText_);
  settingEditor_ = false;
  placeEditor();
  editing_ = true;
  txtEntry->show();
  txtEntry->raise();
  txtEntry->setFocus(Qt::OtherFocusReason);
  txtEntry->selectAll();
  policy_->editorFocus(*this);
}

void ChargeGrid::placeEditor() {
  const QRect r = grdTable->cellRect();
  QWidget* host = txtEntry->parentWidget();
  const QPoint topLeft = host ? host->mapFromGlobal(grdTable->mapToGlobal(r.topLeft())) : r.topLeft();
  txtEntry->setGeometry(QRect(topLeft, r.size()));
  // While the grid is scrolled so that the cell is out of sight, so is the editor; the edit
  // goes on when the cell comes back.
  const bool inSight = grdTable->viewport()->geometry().contains(r);
  if (!editing_ || inSight == txtEntry->isVisible()) return;
  txtEntry->setVisible(inSight);
  if (inSight) txtEntry->setFocus(Qt::OtherFocusReason);
}

void ChargeGrid::LeaveCell() {
  SettleCell();
  editing_ = false;
  txtEntry->hide();
  policy_->leaveCell(*this);
  if (grdTable->isVisible()) {
    // The grid takes the focus; the step does not reopen the editor itself.
    focusingGrid_ = true;
    grdTable->setFocus(Qt::OtherFocusReason);
    focusingGrid_ = false;
  }
}

void ChargeGrid::onEditorChanged() {
  if (!editing_) return;
  grdTable->setTextMatrix(editRow_, editCol_, txtEntry->text());
  // A code typed or emptied takes the line into the save or out of it.
  ComputeTotal();
}

void ChargeGrid::onGridFocus(Qt::FocusReason reason) {
  // A click is followed by the grid's own move and click; the leave-cell step's own focus
  // change does not reopen the editor.
  if (focusingGrid_ || reason == Qt::MouseFocusReason || !policy_->opensOnGridFocus()) return;
  EnterCell();
}

void ChargeGrid::onGridClick() {
  if (editing_ && editRow_ == row() && editCol_ == col()) {
    txtEntry->setFocus(Qt::MouseFocusReason);
    return;
  }
  EnterCell();
}

bool ChargeGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEntry && event->type() == QEvent::KeyPress) return filterKey(static_cast<QKeyEvent*>(event));
  if (watched == txtEntry && event->type() == QEvent::FocusOut && editing_ && txtEntry->isVisible()) {
    // The focus went to another control (Tab, a click, a button) while the editor stays over
    // its cell: the cell is left as far as its line is concerned. A message or a picker
    // over the window does not leave it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
      SettleCell();
  }
  return QObject::eventFilter(watched, event);
}

bool ChargeGrid::filterKey(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EnterKey();
      return true;
    case Qt::Key_Escape:
      if (editing_) policy_->escape(*this);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      return editing_ && policy_->arrowKey(*this, e->key());
    default:
      break;
  }
  const QString t = e->text();
  if (t.isEmpty() || t[0].unicode() <= 32 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const int c = editing_ ? editCol_ : col();
  const int kind = c >= 0 && c < ColumnKind.size() ? ColumnKind[c] : KeyAny;
  switch (kind) {
    case KeyUpper:
      if (t.toUpper() != t) {
        txtEntry->insert(t.toUpper());
        return true;
      }
      return false;
    case KeySignedNumber:
    case KeyNumber: {
      const QString allowed = kind == KeyNumber ? QStringLiteral("1234567890.+") : QStringLiteral("1234567890.+-");
      for (QChar ch : t)
        if (!allowed.contains(ch)) return true;
      return false;
    }
    default:
      return false;
  }
}

void ChargeGrid::EnterKey() {
  if (!editing_) return;
  if (!policy_->enterKey(*this)) return;
  const int c = col();
  if (c > 0 && c < ColumnLookup.size() && ColumnLookup[c]) {
    LookupCell(grdTable->text(), cell(row(), Col::Department));
    // A look-up may have written the code or emptied it (an examination already selected).
    ComputeTotal();
  } else {
    Advance();
  }
}

// --- Moves and amounts ------------------------------------------------------------------

void ChargeGrid::Advance() {
  LeaveCell();
  MoveToNextCell();
  EnterCell();
}

void ChargeGrid::MoveToNextCell() {
  const int amount = column(Col::Amount);
  if (amount > 0 && policy_->opensAmount(*this, row())) ColumnLocked[amount] = false;
  const int n = ColumnLocked.size();
  for (int c = col() + 1; c < n; ++c) {
    if (!ColumnLocked[c]) {
      grdTable->setCol(c);
      return;
    }
  }
  int first = -1;
  for (int c = 1; c < n && first < 0; ++c)
    if (!ColumnLocked[c]) first = c;
  if (first < 0) return;
  if (row() >= rows() - 1) grdTable->setRows(rows() + 1);
  grdTable->setCurrent(row() + 1, first);
}

void ChargeGrid::EditCell(int r, int c) {
  LeaveCell();
  grdTable->setCurrent(r, c);
  EnterCell();
}

QString ChargeGrid::lineAmount(int r, bool withQuantity, double factor) const {
  const conv::Figure price = conv::Figure::leading(cell(r, Col::Price));
  const conv::Figure times = conv::Figure::of(factor);
  if (!withQuantity) return conv::moneyProduct({price, times});
  return conv::moneyProduct({price, conv::Figure::leading(cell(r, Col::Quantity)), times});
}

void ChargeGrid::ComputeRowAmount() {
  setCell(row(), Col::Amount, lineAmount(row()));
  ComputeTotal();
}

void ChargeGrid::setSavedLines(std::function<bool(int)> saves) { savesLine_ = std::move(saves); }

bool ChargeGrid::savesLine(int r) const {
  return savesLine_ ? savesLine_(r) : !cell(r, Col::Code).isEmpty();
}

void ChargeGrid::ComputeTotal() {
  QStringList amounts;
  for (int r = 1; r < rows(); ++r)
    if (savesLine(r)) amounts << cell(r, Col::Amount);
  txtTotal->setText(conv::moneySum(amounts));
}

void ChargeGrid::SettleNumbers(int r, int c) {
  if (c >= 0 && c == column(Col::Quantity)) {
    if (policy_->zeroQuantityOnEnter() == ChargePolicy::ZeroQuantity::BecomesOne && value(r, Col::Quantity) == 0)
      setCell(r, Col::Quantity, QStringLiteral("1"));
    setCell(r, Col::Amount, lineAmount(r));
  } else if (c >= 0 && c == column(Col::Amount)) {
    setCell(r, Col::Amount, conv::moneySum({cell(r, Col::Amount)}));
  }
  ComputeTotal();
  if (r == editRow_ && c == editCol_) editorShowsCell();
}

void ChargeGrid::editorShowsCell() {
  if (!editing_) return;
  openedText_ = cellAt(editRow_, editCol_);
  if (txtEntry->text() != openedText_) setEditorText(openedText_);
}

void ChargeGrid::SettleCell() {
  if (editing_ && cellAt(editRow_, editCol_) != openedText_) SettleNumbers(editRow_, editCol_);
}

void ChargeGrid::SetOpeningQuantity(const QString& quantity, bool editorToo) {
  const bool changed = cell(row(), Col::Quantity) != quantity;
  if (editorToo) setEditorText(quantity);
  else setCell(row(), Col::Quantity, quantity);
  if (changed) ComputeRowAmount();
}

// --- Look-ups ---------------------------------------------------------------------------

void ChargeGrid::LookupCell(const QString& text, const QString& department) {
  if (atColumn(Col::Department)) {
    if (ValidateDepartment(text)) Advance();
    return;
  }
  if (!atColumn(Col::Code)) return;
  if (department == revenueID()) {
    if (LookupExam(text)) Advance();
    else ui::msg(QStringLiteral("Invalid Code"));
  } else if (department == QLatin1String("SN")) {
    if (!LookupDoctorFee(text)) {
      ui::msg(QStringLiteral("Invalid Code."), QMessageBox::Ok, ui::Icon::Exclamation);
      return;
    }
    // For this one move the fee line skips Price and Quantity and stops on Amount.
    ColumnLocks locks(*this, {column(Col::Price), column(Col::Quantity), column(Col::Amount)});
    locks.set(column(Col::Price), true);
    locks.set(column(Col::Quantity), true);
    locks.set(column(Col::Amount), false);
    Advance();
  } else {
    const QString location = cell(row(), Col::LocationID);
    if (location.isEmpty()) return;
    if (LookupSupply(text, location)) Advance();
  }
}

bool ChargeGrid::ValidateDepartment(const QString& text) {
  clsRadioRevenueCode& rc = gRevenueCode();
  if (!rc.Validate(text)) return false;
  const int r = row();
  setCell(r, Col::Department, rc.RevenueID());
  setCell(r, Col::Name, rc.Revenue());
  setCell(r, Col::LocationID, rc.LocationID());
  setCell(r, Col::InventoryCode, rc.InventoryCode());
  return true;
}

bool ChargeGrid::IsExamAlreadySelected(int r, const QString& code) {
  const bool redraw = grdTable->redraw();
  grdTable->setRedraw(false);
  bool found = false;
  const int codeCol = column(Col::Code);
  for (int i = 1; i < rows() && !found; ++i)
    if (i != r && grdTable->textMatrix(i, codeCol) == code) found = true;
  grdTable->setRedraw(redraw);
  return found;
}

bool ChargeGrid::LookupExam(QString text) {
  clsQuillon* q = Globals::gobjQuillon.get();
  if (!q) return false;
  const int r = row();
  const QString typed = text;
  QString code, name;
  double rate = 0;
  // The steps run in order; a step that meets "no current record" runs again with the
  // search text emptied, a bounded number of times.
  int step = 0, retries = 0;
  for (;;) {
    try {
      for (; step < 7; ++step) {
        switch (step) {
          case 0:
            q->SearchMode = true;
            q->OtherSectionID = cell(r, Col::Department);
            break;
          case 1:
            if (!q->SearchListing(text, clsQuillon::Items)) return false;
            break;
          case 2:
            code = q->OtherRevenueRecord.ResultCode;
            name = q->OtherRevenueRecord.OtherRevenue;
            rate = policy_->examRate(*this, *q);
            break;
          case 3:
            if (IsExamAlreadySelected(r, policy_->duplicateByTypedText() ? typed : code)) {
              ui::msg(QStringLiteral("Exam already selected."), QMessageBox::Ok, ui::Icon::Exclamation,
                      QStringLiteral("Assessment"));
              LeaveCell();
              grdTable->setText(QString());
              EnterCell();
              return false;
            }
            break;
          case 4:
            setCell(r, Col::Code, code);
            setCell(r, Col::Name, name);
            break;
          case 5:
            if (policy_->warnsAlreadyCharged())
              StoredProcs::WarnIfAlreadyCharged(patient_.patientNumber, revenueID(), code, name);
            break;
          case 6: {
            const QString regular = conv::money(rate);
            const QString portable = conv::money(portablePrice(rate));
            setCell(r, Col::Regular, regular);
            setCell(r, Col::Portable, portable);
            setCell(r, Col::Price, patient_.portable ? portable : regular);
            setCell(r, Col::EditFlag, policy_->editFlag(q->OtherRevenueRecord.Fixrate));
            setCell(r, Col::Classification, QString());
            break;
          }
        }
      }
      amountAfterLookUp(r);
      rememberLookUp(r);
      return true;
    } catch (const db::DbError& e) {
      if (isNoCurrentRecord(e) && retries < kNoCurrentRecordRetries) {
        ++retries;
        text.clear();
        continue;
      }
      ui::msg(e.message(), QMessageBox::Ok, policy_->lookupErrorIcon());
      return false;
    } catch (const std::exception& e) {
      ui::msg(QString::fromLocal8Bit(e.what()), QMessageBox::Ok, policy_->lookupErrorIcon());
      return false;
    }
  }
}

bool ChargeGrid::LookupDoctorFee(const QString& text) {
  clsQuillon* q = Globals::gobjQuillon.get();
  if (!q) return false;
  q->SearchMode = true;
  if (!q->SearchListing(text, clsQuillon::Doctors)) return false;
  const int r = row();
  policy_->fillDoctorFee(*this, q->DoctorRecord);
  rememberLookUp(r);
  return true;
}

bool ChargeGrid::LookupSupply(const QString& text, const QString& location) {
  const int r = row();
  clsSelvik* selvik = Globals::gobjSelvik.get();
  clsDrug* drugs = Globals::gobjMorvane.get();
  QString code, loc = location;
  if (selvik) {
    selvik->ListTitle = conv::properCase(cell(r, Col::Name));
    selvik->DrugsORCSR = false;
  }
  if (conv::isNumeric(text)) {
    code = text;
  } else if (selvik) {
    QString typed = text;
    code = selvik->ShowList(typed, true, loc);
  }
  if (!drugs || !drugs->Drug().SearchDrug(code, loc)) {
    ui::msg(QStringLiteral("Supply not found on file."), QMessageBox::Ok, ui::Icon::Information);
    return false;
  }
  clsDrug::Item& item = drugs->Drug();
  setCell(r, Col::Code, code);
  setCell(r, Col::Name, item.DrugName);
  setCell(r, Col::Price, conv::money(policy_->supplyPrice(*this, item)));
  amountAfterLookUp(r);
  rememberLookUp(r);
  return true;
}

void ChargeGrid::amountAfterLookUp(int r) {
  // A line whose code is looked up again keeps its quantity: its amount is made from the new
  // price, as Enter in the quantity makes it, so that the line is never saved at the amount
  // of the code it held before.
  if (cell(r, Col::Quantity).trimmed().isEmpty()) return;
  setCell(r, Col::Amount, lineAmount(r));
  ComputeTotal();
}

// The department and code of a look-up travel with the code's cell, so that they go when the
// line goes (the grid cut back, rows bound anew).
namespace {
constexpr int kLookedUp = Qt::UserRole + 1;
}

void ChargeGrid::rememberLookUp(int r) {
  const int c = column(Col::Code);
  if (c < 0) return;
  QTableWidgetItem* it = grdTable->item(r - grdTable->fixedRows(), c - grdTable->fixedCols());
  if (it) it->setData(kLookedUp, QStringList{cell(r, Col::Department), cell(r, Col::Code)});
}

void ChargeGrid::takeAsHanded(int r) {
  if (!cell(r, Col::Code).trimmed().isEmpty()) rememberLookUp(r);
}

std::optional<ChargeGrid::LookUp> ChargeGrid::lookedUp(int r) const {
  const int c = column(Col::Code);
  if (c < 0 || r < grdTable->fixedRows() || r >= rows()) return std::nullopt;
  const QTableWidgetItem* it = grdTable->item(r - grdTable->fixedRows(), c - grdTable->fixedCols());
  const QStringList v = it ? it->data(kLookedUp).toStringList() : QStringList();
  if (v.size() != 2) return std::nullopt;
  return LookUp{v[0], v[1]};
}

// --- Checks of the numbers of a line ------------------------------------------------------

namespace {
struct Range {
  double low;
  bool lowIncluded;
  double high;
};

// The range of a column of numbers, or none for the other columns.
std::optional<Range> rangeOf(const ChargeGrid& g, int col) {
  if (col < 0) return std::nullopt;
  if (col == g.column(Col::Quantity)) return Range{0, false, ChargeGrid::kMaxQuantity};
  if (col == g.column(Col::Price) || col == g.column(Col::Amount)) return Range{0, true, ChargeGrid::kMaxAmount};
  return std::nullopt;
}

bool within(double v, const Range& r) { return (r.lowIncluded ? v >= r.low : v > r.low) && v <= r.high; }
}  // namespace

bool ChargeGrid::acceptsText(int c, const QString& text) const {
  const int kind = c >= 0 && c < ColumnKind.size() ? ColumnKind[c] : KeyAny;
  if (kind == KeyNumber || kind == KeySignedNumber) {
    const QString allowed = kind == KeyNumber ? QStringLiteral("1234567890.+") : QStringLiteral("1234567890.+-");
    for (QChar ch : text)
      if (!allowed.contains(ch) && !ch.isSpace()) return false;
  }
  const auto range = rangeOf(*this, c);
  if (!range) return true;
  bool overflow = false;
  const double v = conv::leadingNumber(text, &overflow);
  // While typing, 0 stands for what is not a number yet ("", ".", "0.").
  return !overflow && v >= 0 && v <= range->high;
}

QString ChargeGrid::refusalText(int r, int c, const QString& text) const {
  static const struct {
    Col col;
    const char* what;
  } names[] = {{Col::Quantity, "quantity"}, {Col::Price, "price"}, {Col::Amount, "amount"}};
  QString what = QStringLiteral("entry");
  for (const auto& n : names)
    if (column(n.col) == c) what = QLatin1String(n.what);
  QString bounds;
  if (const auto range = rangeOf(*this, c))
    bounds = QStringLiteral(" Enter ") +
             (range->lowIncluded ? QStringLiteral("a number from 0 to %1").arg(conv::money(range->high))
                                 : QStringLiteral("a number above 0 and up to %1").arg(conv::plainNumber(range->high))) +
             QLatin1Char('.');
  const QString fault = text.trimmed().isEmpty()
                            ? QStringLiteral("the %1 is missing.").arg(what)
                            : QStringLiteral("the %1 \"%2\" cannot be charged.").arg(what, text.trimmed());
  return QStringLiteral("Line %1 (%2): ").arg(r).arg(cell(r, Col::Name).trimmed()) + fault + bounds;
}

void ChargeGrid::tellRefused(int r, int c, const QString& text) {
  ui::msg(refusalText(r, c, text), QMessageBox::Ok, ui::Icon::Exclamation);
}

void ChargeGrid::returnTo(int r, int c) {
  // Leaving the cell would take what was typed there as the line's (a department typed over
  // empties an assessment's line).
  if (editing_ && editRow_ == r && editCol_ == c) txtEntry->setFocus(Qt::OtherFocusReason);
  else EditCell(r, c);
}

bool ChargeGrid::checkLookUp(int r) {
  // A line is posted by its department and its code: one rewritten or retyped since its look-up
  // would post the code as another kind of line, or another code at this one's name and price.
  const std::optional<LookUp> was = lookedUp(r);
  const QString name = cell(r, Col::Name).trimmed(), code = cell(r, Col::Code), department = cell(r, Col::Department);
  if (was && was->department != department) {
    ui::msg(QStringLiteral("Line %1 (%2): the code %3 was looked up under the department %4, but the line now shows "
                           "the department \"%5\". Enter the line's department again.")
                .arg(r)
                .arg(name, code.trimmed(), was->department, department),
            QMessageBox::Ok, ui::Icon::Exclamation);
    returnTo(r, column(Col::Department));
    return false;
  }
  if (was && was->code == code) return true;
  const QString lookedUpAs = was ? QStringLiteral(" (it was looked up as %1)").arg(was->code) : QString();
  ui::msg(QStringLiteral("Line %1 (%2): the code \"%3\" shown was not looked up on this line%4. Enter the line's code "
                         "again.")
              .arg(r)
              .arg(name, code, lookedUpAs),
          QMessageBox::Ok, ui::Icon::Exclamation);
  returnTo(r, column(Col::Code));
  return false;
}

bool ChargeGrid::checkSaved(int r) {
  if (savesLine(r)) return true;
  ui::msg(QStringLiteral("Line %1 (%2): the code %3 of the department %4 would not be stored by this save. Empty the "
                         "line's code to leave it out.")
              .arg(r)
              .arg(cell(r, Col::Name).trimmed(), cell(r, Col::Code).trimmed(), cell(r, Col::Department)),
          QMessageBox::Ok, ui::Icon::Exclamation);
  returnTo(r, column(Col::Code));
  return false;
}

bool ChargeGrid::CheckLines() {
  static const Col checks[] = {Col::Quantity, Col::Price, Col::Amount};
  for (int r = 1; r < rows(); ++r) {
    // A code of blanks is a code the save would post.
    if (cell(r, Col::Code).isEmpty()) continue;
    if (!checkLookUp(r) || !checkSaved(r)) return false;
    for (const Col col : checks) {
      const int c = column(col);
      const auto range = rangeOf(*this, c);
      if (!range) continue;
      const QString text = cell(r, col).trimmed();
      if (text.isEmpty()) {
        // Every coded line is charged by its quantity, but a doctor's fee, whose amount is typed.
        if (col != Col::Quantity || cell(r, Col::Department) == QLatin1String("SN")) continue;
      } else if (conv::isNumeric(text) && within(conv::leadingNumber(text), *range)) {
        continue;
      }
      tellRefused(r, c, text);
      // An amount the line does not let the user type is fixed through its quantity.
      const bool typed = col != Col::Amount || policy_->opensAmount(*this, r);
      EditCell(r, typed ? c : column(Col::Quantity));
      return false;
    }
  }
  return true;
}

bool ChargeGrid::CheckAnyLineSaved() const {
  for (int r = 1; r < rows(); ++r)
    if (savesLine(r)) return true;
  tellNothingToSave();
  return false;
}

// --- Prices of all lines ----------------------------------------------------------------

void ChargeGrid::ApplyPortable(bool ticked) {
  patient_.portable = ticked;
  const bool everyLine = policy_->portableRepricesEveryLine();
  for (int r = 1; r < rows(); ++r) {
    if (!everyLine && cell(r, Col::Regular).isEmpty()) continue;
    setCell(r, Col::Price, cell(r, ticked ? Col::Portable : Col::Regular));
    setCell(r, Col::Amount, lineAmount(r));
  }
  ComputeTotal();
  editorShowsCell();
}

void ChargeGrid::rewriteAmounts(double percent, bool surcharge) {
  const bool withQuantity = policy_->surchargeCountsQuantity();
  for (int r = 1; r < rows(); ++r) {
    const double factor = surcharge ? surchargeFactor(cell(r, Col::Department) == revenueID(), percent) : 1;
    setCell(r, Col::Amount, lineAmount(r, withQuantity, factor));
  }
  // The total adds the amounts as the lines show them (and the save sends them), each
  // rounded to the cent, not the figures before rounding.
  ComputeTotal();
  editorShowsCell();
}

void ChargeGrid::ApplySurcharge(double percent) { rewriteAmounts(percent, true); }

void ChargeGrid::RemoveSurcharge() { rewriteAmounts(0, false); }

void ChargeGrid::InitSpecializedRates(const QString& idNumber) {
  for (int r = 1; r < rows(); ++r) {
    if (Globals::gstrClientName != kSpecialHmoClient) continue;
    const QString hmo = StoredProcs::GetSpecialHmo(idNumber.trimmed());
    if (hmo.isEmpty()) continue;
    const double rate = StoredProcs::GetSpecialHmoRate(cell(r, Col::Code), hmo);
    if (rate == 0) continue;
    setCell(r, Col::Price, conv::plainNumber(rate));
    setCell(r, Col::Amount, conv::plainNumber(value(r, Col::Quantity) * value(r, Col::Price)));
  }
  editorShowsCell();
}

}  // namespace requests
