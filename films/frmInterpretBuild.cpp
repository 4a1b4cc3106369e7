/*
 * Maintains the department's interpretations on top of MasterFileWindow. controls() hands the base
 * class its widgets, listStatement() gives it the list query for the search text, editRow() fills
 * the entry tab from a chosen row and its record, and saveEntry() writes the entry back. The save
 * is an insert when the code box holds exactly "NEW" and an update otherwise. Typing in the
 * interpretation box also steps a small picture through twelve drawings made once at construction.
 */
#include "films/frmInterpretBuild.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtMath>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "ui_frmInterpretBuild.h"

namespace {
// Twelve drawings of a pen over a sheet, its tip a step further round each time.
QVector<QPixmap> drawPictures() {
  QVector<QPixmap> out;
  for (int i = 0; i < 12; ++i) {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 4, 26, 32);
    for (int line = 0; line < 5; ++line) p.drawLine(10, 10 + line * 5, 10 + (line * 7 + i * 3) % 18, 10 + line * 5);
    // Steps of 30 degrees, so the twelve frames carry the tip once round a circle of radius 9
    // about (19, 20).
    const double angle = i * M_PI / 6;
    const QPointF tip(19 + 9 * qCos(angle), 20 + 9 * qSin(angle));
    p.setPen(QPen(QColor(0, 0, 160), 3));
    p.drawLine(QPointF(36, 2), tip);
    out << pm;
  }
  return out;
}
}  // namespace

frmInterpretBuild::frmInterpretBuild() : ui(std::make_unique<Ui::frmInterpretBuild>()), iml(drawPictures()) {
  ui->setupUi(this);
  setUpControls();
  // The text in 9.75-point Courier New (Designer keeps whole points only).
  QFont text = ui->txtInterpretation->font();
  text.setPointSizeF(9.75);
  ui->txtInterpretation->setFont(text);
  // The locked boxes wear the system's tool-tip colour.
  ui::setToolTipBackground({ui->txtCode, ui->txtSection});
  // Save follows the text: it is enabled only while the interpretation box holds something.
  connect(ui->txtInterpretation, &QPlainTextEdit::textChanged, this,
          [this] { ui->cmdSave->setEnabled(!ui->txtInterpretation->toPlainText().isEmpty()); });
  ui::onKey(ui->txtInterpretation, [this](QKeyEvent* e) {
    // Only keys that produce text step the picture; arrows and lone modifiers give empty text and
    // leave it alone.
    if (!e->text().isEmpty()) stepPicture(e->key());
    return false;
  });
}

frmInterpretBuild::~frmInterpretBuild() = default;

films::MasterFileWindow::Controls frmInterpretBuild::controls() const {
  return {ui->cmdNew,   ui->cmdEdit,   ui->cmdRefresh, ui->cmdClose, ui->cmdSave,        ui->cmdCancel,    ui->cmdSection,
          ui->tabBuild, ui->txtSearch, ui->grdTable,   ui->txtCode,  ui->txtDescription, ui->txtSectionID, ui->txtSection};
}

void frmInterpretBuild::formLoad() {
  ClearInterpretationEntry();
  ui->txtSearch->clear();
  // Set after the clear, whose text change can disable it, so each opening begins with Save
  // enabled even over an empty text.
  ui->cmdSave->setEnabled(true);
  MasterFileWindow::formLoad();
}

void frmInterpretBuild::stepPicture(int key) {
  // Period or Backspace steps back and any other key steps forward, wrapping within 1..12; from
  // the starting 0, a forward key gives 1 and a backward key gives 12.
  if (key == Qt::Key_Period || key == Qt::Key_Backspace)
    counter_ = counter_ <= 1 ? 12 : counter_ - 1;
  else
    counter_ = counter_ >= 12 ? 1 : counter_ + 1;
  // The counter runs 1..12 while the list runs 0..11.
  ui->img->setPixmap(iml[counter_ - 1]);
}

db::Statement frmInterpretBuild::listStatement(const QString& searchText) const {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ViewInterpretation"), {Globals::gstrRevenueID, searchText});
}

void frmInterpretBuild::editRow(int row) {
  QTableWidget* g = ui->grdTable;
  // The trimmed code is the key for the record query.
  const QString code = ui::listgrid::text(g, row, 1).trimmed();
  db::Recordset rs;
  try {
    // The interpretation with the name of its section.
    rs = Globals::conn().open(db::Statement::sql(
        QStringLiteral("Select i.*, c.SectionName from Radiology..tbOBInterpretation i "
                       "left join BUILD_FILE..tbCoSection c on c.SectionID = i.SectionID where i.Code = ? "),
        {code}));
  } catch (const db::DbError& e) {
    showDbError(e.message());
    return;
  }
  if (rs.eof()) {
    // Deleted or renumbered since the list was read.
    ui::warn(QStringLiteral("Sorry, the interpretation you selected cannot be found."));
    RefreshList();
    return;
  }
  // The code and description come from the list row itself, the code untrimmed; only the section
  // and the text come from the record.
  g->setCurrentCell(row, 1);
  ui->txtCode->setText(ui::listgrid::text(g, row, 1));
  g->setCurrentCell(row, 2);
  ui->txtDescription->setText(ui::listgrid::text(g, row, 2));
  // The stored section, which an update sends back unless another is picked.
  ui->txtSectionID->setText(rs.text(QStringLiteral("SectionID")));
  ui->txtSection->setText(rs.text(QStringLiteral("SectionName")));
  ui->txtInterpretation->setPlainText(rs.text(QStringLiteral("Interpretation")));
  // Moves to the second page of tabBuild.
  ui->tabBuild->setCurrentIndex(1);
}

void frmInterpretBuild::ClearInterpretationEntry() {
  for (QLineEdit* box : {ui->txtCode, ui->txtDescription, ui->txtSectionID, ui->txtSection}) box->clear();
  ui->txtInterpretation->clear();
}

bool frmInterpretBuild::saveEntry() {
  const QString code = ui->txtCode->text();
  if (code.isEmpty()) {
    ui::info(QStringLiteral("Please select an interpretation first."));
    return false;
  }
  const bool isNew = code == QLatin1String("NEW");
  // One value list serves both procedures: revenue ID, code, description, section ID, and the text
  // with its apostrophes turned to backticks.
  const QVariantList values{Globals::gstrRevenueID, code, ui->txtDescription->text(), ui->txtSectionID->text(),
                            ui::apostrophesToBackticks(ui->txtInterpretation->toPlainText())};
  const QString record = code + QLatin1Char('|') + ui->txtDescription->text();
  try {
    db::Connection& conn = Globals::conn();
    return doubt_.run(
        conn, {record, values, 0, !isNew},
        isNew ? QStringLiteral("the new interpretation %1").arg(ui->txtDescription->text().trimmed())
              : QStringLiteral("the interpretation %1").arg(code.trimmed()),
        [&] {
          if (isNew) conn.execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_InsertInterpret"), values));
          // One deleted since it was opened is not saved, and the entry keeps the text.
          else conn.executeKeyed(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_UpdateInterpret"), values));
        },
        windowTitle());
  } catch (const db::DbError& e) {
    // A database error is shown and the save reports false.
    showDbError(e.message());
    return false;
  }
}
