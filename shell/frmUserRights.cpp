/*
 * Lists the active rights items, finds employees with a search procedure, and shows the saved
 * rights of a picked employee for editing and saving. grdUsers_Pick sets picked_ and enables the
 * rights frame and Save. dropPick clears picked_ and disables both, and it runs at load and when
 * the user edits the employee box away from the pick. Rights travel as text such as "|1|5|19",
 * whose keys itemKey reads back from each list item.
 */
#include "shell/frmUserRights.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/RowLit.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmUserRights.h"

using db::Statement;

frmUserRights::frmUserRights() : ui(std::make_unique<Ui::frmUserRights>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmUserRights"));
  setFixedSize(size());
  ui->grdUsers->verticalHeader()->hide();
  ui->grdUsers->verticalHeader()->setDefaultSectionSize(22);
  ui->grdUsers->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  connect(ui->cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
  ui::onKey(ui->txtEmployeeID, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    cmdSearch_Click();
    return true;
  });
  // Typing another employee in the box ends the pick: the rights shown belong to the
  // picked employee, and Save waits for a new pick.
  connect(ui->txtEmployeeID, &QLineEdit::textEdited, this, [this](const QString& text) {
    // textEdited fires only for user edits, so the setText in grdUsers_Pick keeps the pick; typing
    // the picked code back, blanks aside, keeps it too.
    if (!picked_.isEmpty() && text.trimmed() != picked_) dropPick();
  });
  ui::keepCurrentRowLit(ui->grdUsers);
  ui::listgrid::onChoose(ui->grdUsers, [this] { grdUsers_Pick(); });
  connect(ui->chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmUserRights::~frmUserRights() = default;

// formLoad writes each item as its description, 120 blanks, then ItemID, so ID 5 ends in " 5" and
// gives "5", and ID 19 gives "19".
QString frmUserRights::itemKey(const QString& itemText) { return itemText.right(2).trimmed(); }

void frmUserRights::formLoad() {
  ui->lstRights->clear();
  db::Recordset rs = Globals::conn().open(Statement::sql(
      QStringLiteral("Select * From  RADIOLOGY..tbOBUserSettings Where Status = 'A' Order by Cast(ItemID as Int)")));
  for (; !rs.eof(); rs.moveNext())
    ui->lstRights->addItem(rs.text(QStringLiteral("Description")) + QString(120, QLatin1Char(' ')) +
                       rs.text(QStringLiteral("ItemID")));
  ui->txtEmployeeID->clear();
  ui->txtEmployee->clear();
  {
    // Unchecked without running its handlers.
    const QSignalBlocker block(ui->chkSelectAll);
    ui->chkSelectAll->setChecked(false);
  }
  ui->fmeUsers->hide();
  dropPick();
}

void frmUserRights::dropPick() {
  picked_.clear();
  ui->fraRights->setEnabled(false);
  ui->cmdSave->setEnabled(false);
}

void frmUserRights::cmdSearch_Click() {
  ui->fmeUsers->show();
  ui->fmeUsers->raise();
  const db::Recordset rs = Globals::conn().open(Statement::proc(
      QStringLiteral("RADIOLOGY..OB_SearcOBUsers"), {Globals::gstrDeptCode.trimmed(), ui->txtEmployeeID->text()}));
  // When nothing matches, the grid keeps what the last search listed.
  if (!rs.isEmpty()) {
    ui::listgrid::bind(ui->grdUsers, rs);
    // At least four columns, so the four headings and widths below always land on columns.
    ui->grdUsers->setColumnCount(qMax(4, ui->grdUsers->columnCount()));
    ui->grdUsers->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Employee Code"), QStringLiteral("Employee Name"), QStringLiteral("Position")});
    const int widths[] = {80, 1100, 3000, 2000};
    for (int c = 0; c < 4; ++c) ui->grdUsers->setColumnWidth(c, ui::tw(widths[c]));
  }
  ui->fmeUsers->setEnabled(true);
  ui->grdUsers->setEnabled(true);
  // The cursor goes to column 1, the employee code, of the current row or of row 0.
  if (ui->grdUsers->rowCount() > 0) ui->grdUsers->setCurrentCell(qMax(0, ui->grdUsers->currentRow()), 1);
  ui->grdUsers->setFocus();
}

void frmUserRights::grdUsers_Pick() {
  const int row = ui::listgrid::currentRow(ui->grdUsers);
  if (row < 0) return;
  auto cell = [&](int c) { return ui::listgrid::text(ui->grdUsers, row, c); };
  const QString code = cell(1);
  // A blank code is no pick, and any earlier pick stays.
  if (code.trimmed().isEmpty()) return;
  ui->txtEmployeeID->setText(code);
  ui->txtEmployee->setText(cell(2));
  picked_ = code.trimmed();
  loadEmployeeRights();
  ui->fmeUsers->hide();
  ui->fraRights->setEnabled(true);
  ui->cmdSave->setEnabled(true);
}

void frmUserRights::loadEmployeeRights() {
  // Each pick starts from an unmarked list: marks of an earlier pick never carry over.
  ui->lstRights->clearSelection();
  {
    const QSignalBlocker block(ui->chkSelectAll);
    ui->chkSelectAll->setChecked(false);
  }
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("SELECT * FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = ?"), {picked_}));
  const QString rights = rs.text(QStringLiteral("EmployeeRights"));
  // Fewer than two characters cannot hold a key, so the list stays unmarked.
  if (rights.size() < 2) return;
  // The text starts with '|', so part 0 is empty and the loop starts at 1: "|1|5" marks the items
  // keyed 1 and 5, and a key with no item marks nothing.
  const QStringList parts = rights.split(QLatin1Char('|'));
  for (int i = 1; i < parts.size(); ++i) {
    for (int k = 0; k < ui->lstRights->count(); ++k) {
      if (itemKey(ui->lstRights->item(k)->text()) == parts[i]) {
        ui->lstRights->item(k)->setSelected(true);
        break;
      }
    }
  }
}

void frmUserRights::chkSelectAll_Click() {
  const bool all = ui->chkSelectAll->isChecked();
  for (int k = 0; k < ui->lstRights->count(); ++k) ui->lstRights->item(k)->setSelected(all);
}

QString frmUserRights::rightsText() const {
  QString text;
  for (int k = 0; k < ui->lstRights->count(); ++k)
    if (ui->lstRights->item(k)->isSelected()) text += QLatin1Char('|') + itemKey(ui->lstRights->item(k)->text());
  return text;
}

void frmUserRights::cmdSave_Click() {
  // Save is disabled without a pick; this also covers a direct call.
  if (picked_.isEmpty()) return;
  // The signed-in employee's code is stored alongside the picked employee and the rights text.
  Globals::conn().execute(Statement::proc(QStringLiteral("RADIOLOGY..OB_SaveUserRights"),
                                          {picked_, rightsText(), Globals::employeeCode()}));
  ui::msg(QStringLiteral("User Rights Updated"), QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
  ModFunc::LoadUserRights();
  unload();
}

void frmUserRights::cmdClose_Click() { unload(); }
