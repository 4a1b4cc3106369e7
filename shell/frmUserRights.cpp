#include "shell/frmUserRights.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmUserRights.h"

using db::Statement;

frmUserRights::frmUserRights() : ui_(new Ui::frmUserRights) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmUserRights"));
  setFixedSize(size());
  txtEmployeeID = ui_->txtEmployeeID;
  txtEmployee = ui_->txtEmployee;
  cmdSearch = ui_->cmdSearch;
  fmeUsers = ui_->fmeUsers;
  grdUsers = ui_->grdUsers;
  fraRights = ui_->fraRights;
  chkSelectAll = ui_->chkSelectAll;
  lstRights = ui_->lstRights;
  cmdSave = ui_->cmdSave;
  cmdClose = ui_->cmdClose;
  grdUsers->verticalHeader()->hide();
  grdUsers->verticalHeader()->setDefaultSectionSize(22);
  grdUsers->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
  ui::onKey(txtEmployeeID, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    cmdSearch_Click();
    return true;
  });
  // Typing another employee in the box ends the pick: the rights shown belong to the
  // picked employee, and Save waits for a new pick.
  connect(txtEmployeeID, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!picked_.isEmpty() && text.trimmed() != picked_) dropPick();
  });
  ui::listgrid::onChoose(grdUsers, [this] { grdUsers_Pick(); });
  connect(chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmUserRights::~frmUserRights() { delete ui_; }

QString frmUserRights::itemKey(const QString& itemText) { return itemText.right(2).trimmed(); }

void frmUserRights::formLoad() {
  lstRights->clear();
  db::Recordset rs = Globals::conn().open(Statement::sql(
      QStringLiteral("Select * From  RADIOLOGY..tbOBUserSettings Where Status = 'A' Order by Cast(ItemID as Int)")));
  for (; !rs.eof(); rs.moveNext())
    lstRights->addItem(rs.text(QStringLiteral("Description")) + QString(120, QLatin1Char(' ')) +
                       rs.text(QStringLiteral("ItemID")));
  txtEmployeeID->clear();
  txtEmployee->clear();
  {
    const QSignalBlocker block(chkSelectAll);
    chkSelectAll->setChecked(false);
  }
  fmeUsers->hide();
  dropPick();
}

void frmUserRights::dropPick() {
  picked_.clear();
  fraRights->setEnabled(false);
  cmdSave->setEnabled(false);
}

void frmUserRights::cmdSearch_Click() {
  fmeUsers->show();
  fmeUsers->raise();
  const db::Recordset rs = Globals::conn().open(Statement::proc(
      QStringLiteral("RADIOLOGY..OB_SearcOBUsers"), {Globals::gstrDeptCode.trimmed(), txtEmployeeID->text()}));
  if (!rs.isEmpty()) {
    ui::listgrid::bind(grdUsers, rs);
    grdUsers->setColumnCount(qMax(4, grdUsers->columnCount()));
    grdUsers->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Employee Code"), QStringLiteral("Employee Name"), QStringLiteral("Position")});
    const int widths[] = {80, 1100, 3000, 2000};
    for (int c = 0; c < 4; ++c) grdUsers->setColumnWidth(c, ui::tw(widths[c]));
  }
  fmeUsers->setEnabled(true);
  grdUsers->setEnabled(true);
  if (grdUsers->rowCount() > 0) grdUsers->setCurrentCell(qMax(0, grdUsers->currentRow()), 1);
  grdUsers->setFocus();
}

void frmUserRights::grdUsers_Pick() {
  const int row = ui::listgrid::currentRow(grdUsers);
  if (row < 0) return;
  auto cell = [&](int c) { return ui::listgrid::text(grdUsers, row, c); };
  const QString code = cell(1);
  if (code.trimmed().isEmpty()) return;
  txtEmployeeID->setText(code);
  txtEmployee->setText(cell(2));
  picked_ = code.trimmed();
  loadEmployeeRights();
  fmeUsers->hide();
  fraRights->setEnabled(true);
  cmdSave->setEnabled(true);
}

void frmUserRights::loadEmployeeRights() {
  // Each pick starts from an unmarked list: marks of an earlier pick never carry over.
  lstRights->clearSelection();
  {
    const QSignalBlocker block(chkSelectAll);
    chkSelectAll->setChecked(false);
  }
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("SELECT * FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = ?"), {picked_}));
  const QString rights = rs.text(QStringLiteral("EmployeeRights"));
  if (rights.size() < 2) return;
  const QStringList parts = rights.split(QLatin1Char('|'));
  for (int i = 1; i < parts.size(); ++i) {
    for (int k = 0; k < lstRights->count(); ++k) {
      if (itemKey(lstRights->item(k)->text()) == parts[i]) {
        lstRights->item(k)->setSelected(true);
        break;
      }
    }
  }
}

void frmUserRights::chkSelectAll_Click() {
  const bool all = chkSelectAll->isChecked();
  for (int k = 0; k < lstRights->count(); ++k) lstRights->item(k)->setSelected(all);
}

QString frmUserRights::rightsText() const {
  QString text;
  for (int k = 0; k < lstRights->count(); ++k)
    if (lstRights->item(k)->isSelected()) text += QLatin1Char('|') + itemKey(lstRights->item(k)->text());
  return text;
}

void frmUserRights::cmdSave_Click() {
  if (picked_.isEmpty()) return;
  Globals::conn().execute(Statement::proc(QStringLiteral("RADIOLOGY..OB_SaveUserRights"),
                                          {picked_, rightsText(), Globals::employeeCode()}));
  ui::msg(QStringLiteral("User Rights Updated"), QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
  ModFunc::LoadUserRights();
  unload();
}

void frmUserRights::cmdClose_Click() { unload(); }
