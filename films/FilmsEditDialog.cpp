/*
 * The films used and films wasted dialogs of a request line, built in code. Kind picks the title,
 * the load procedure and the request columns the counts come from. formLoad fills the patient and
 * file labels and the seven count cells from the request row. save reads the cells through
 * FilmCountGrid, copies them into Film1 to Film7 and sets Valid; Close and Escape leave Valid
 * false.
 */
#include "films/FilmsEditDialog.h"

#include <QStyle>

#include "platform/db/DbError.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace films {

FilmsEditDialog::FilmsEditDialog(Kind kind, const QString& objectName) : kind_(kind) {
  setObjectName(objectName);
  const QString caption =
      kind == Kind::Used ? QStringLiteral("Films Used Editing") : QStringLiteral("Films Wasted Entry");
  setWindowTitle(caption);
  // A fixed single border with a close box and no minimise or maximise box.
  setFixedBorder(QSize(ui::tw(5805), ui::tw(5535)));
  setEscapeCloses(true);  // "&Close" is the cancel button

  // The grey band with the icon and the title.
  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("picBand"));
  // As wide as the dialog's fixed width of 5805 twips.
  band->setGeometry(0, 0, ui::tw(5805), ui::tw(600));
  band->setAutoFillBackground(true);
  QPalette bp = band->palette();
  bp.setColor(QPalette::Window, QColor(128, 128, 128));
  bp.setColor(QPalette::WindowText, Qt::white);
  band->setPalette(bp);
  auto* icon = new QLabel(band);
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setGeometry(ui::twips(120, 90, 420, 420));
  // The icon is drawn at 420 twips in pixels, the size of its label.
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(ui::tw(420), ui::tw(420)));
  Label6 = ui::bold(ui::label(band, caption, ui::twips(660, 150, 4900, 315), QStringLiteral("Label6")));
  QFont tf = Label6->font();
  tf.setPointSize(tf.pointSize() + 2);
  Label6->setFont(tf);

  fraPatientInfo = ui::frame(this, QStringLiteral("fraPatientInfo"), QStringLiteral("Patient Info"),
                             ui::twips(120, 720, 2880, 1095));
  ui::label(fraPatientInfo, QStringLiteral("Last Name"), ui::twips(120, 270, 1140, 225));
  ui::label(fraPatientInfo, QStringLiteral("First Name"), ui::twips(120, 510, 1140, 225));
  ui::label(fraPatientInfo, QStringLiteral("Middle Name"), ui::twips(120, 750, 1140, 225));
  lblLastName = ui::bold(ui::label(fraPatientInfo, {}, ui::twips(1320, 270, 1440, 225), QStringLiteral("lblLastName")));
  lblFirstName =
      ui::bold(ui::label(fraPatientInfo, {}, ui::twips(1320, 510, 1440, 225), QStringLiteral("lblFirstName")));
  lblMiddleName =
      ui::bold(ui::label(fraPatientInfo, {}, ui::twips(1320, 750, 1440, 225), QStringLiteral("lblMiddleName")));

  fraFileInfo =
      ui::frame(this, QStringLiteral("fraFileInfo"), QStringLiteral("File Info"), ui::twips(3120, 720, 2565, 1095));
  ui::label(fraFileInfo, QStringLiteral("Request #"), ui::twips(120, 270, 1080, 225));
  ui::label(fraFileInfo, QStringLiteral("Hospital #"), ui::twips(120, 510, 1080, 225));
  ui::label(fraFileInfo, QStringLiteral("Admission #"), ui::twips(120, 750, 1080, 225));
  lblRequest = ui::bold(ui::label(fraFileInfo, {}, ui::twips(1200, 270, 1245, 225), QStringLiteral("lblRequest")));
  lblHospital = ui::bold(ui::label(fraFileInfo, {}, ui::twips(1200, 510, 1245, 225), QStringLiteral("lblHospital")));
  lblAdmission = ui::bold(ui::label(fraFileInfo, {}, ui::twips(1200, 750, 1245, 225), QStringLiteral("lblAdmission")));

  fraFilms = ui::frame(this, QStringLiteral("fraFilms"), QStringLiteral("Films"), ui::twips(120, 1935, 5565, 3000));
  ui::label(fraFilms, QStringLiteral("Exam:"), ui::twips(120, 300, 600, 225));
  lblExamID = ui::bold(ui::label(fraFilms, {}, ui::twips(720, 300, 900, 225), QStringLiteral("lblExamID")));
  lblExam = ui::bold(ui::label(fraFilms, {}, ui::twips(1680, 300, 3765, 225), QStringLiteral("lblExam")));
  grdTable = new QTableWidget(fraFilms);
  grdTable->setObjectName(QStringLiteral("grdTable"));
  grdTable->setGeometry(ui::twips(120, 600, 4605, 2265));
  // The editor has the grid's parent, the films frame, which FilmCountGrid needs to place it over
  // a cell.
  txtEntry = new CellEditor(fraFilms);
  txtEntry->setObjectName(QStringLiteral("txtEntry"));
  // Only a starting size; enterCell gives the editor each cell's geometry.
  txtEntry->resize(ui::tw(1230), ui::tw(510));

  cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"), ui::twips(3375, 5055, 1095, 375));
  cmdClose = ui::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"), ui::twips(4590, 5055, 1095, 375));

  setTabOrder(grdTable, txtEntry);
  setTabOrder(txtEntry, cmdSave);
  setTabOrder(cmdSave, cmdClose);

  // Owned by the dialog; from here on it drives grdTable and txtEntry.
  grid = new FilmCountGrid(grdTable, txtEntry, this);
  // Placeholder texts, set here and again at each formLoad, so a request that is not found still
  // shows them.
  setDesignTexts();

  connect(cmdSave, &QPushButton::clicked, this, &FilmsEditDialog::save);
  connect(cmdClose, &QPushButton::clicked, this, &FilmsEditDialog::closeWithoutSave);
}

void FilmsEditDialog::setDesignTexts() {
  lblLastName->setText(QStringLiteral("LAST NAME"));
  lblFirstName->setText(QStringLiteral("FIRST NAME"));
  lblMiddleName->setText(QStringLiteral("MIDDLE NAME"));
  for (QLabel* l : {lblRequest, lblHospital, lblAdmission, lblExamID}) l->setText(QStringLiteral("99999"));
  lblExam->setText(QStringLiteral("EXAM DESCRIPTION"));
}

qint16& FilmsEditDialog::film(int slot) {
  qint16* members[FilmCounts::Slots] = {&Film1, &Film2, &Film3, &Film4, &Film5, &Film6, &Film7};
  // slot must be 1 to 7; slot 1 is Film1.
  return *members[slot - 1];
}

FilmCounts FilmsEditDialog::films() const {
  FilmCounts c;
  // The members are packed in slot order, so films()[1] is Film1.
  c.count = {Film1, Film2, Film3, Film4, Film5, Film6, Film7};
  return c;
}

db::Statement FilmsEditDialog::loadStatement() const {
  // Films used load by request number alone; wasted films also pass the global form type first.
  if (kind_ == Kind::Used) return db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {RequestNum});
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"),
                             {Globals::gstrFormType, RequestNum});
}

QString FilmsEditDialog::countColumn(int slot) const {
  return kind_ == Kind::Used ? FilmCounts::usedColumn(slot) : FilmCounts::wastedColumn(slot);
}

void FilmsEditDialog::formLoad() {
  // Valid starts false at each load, so only a save that succeeds makes it true.
  Valid = false;
  setDesignTexts();
  // Rebuilding empties every count cell before the request row is read.
  grid->build(kind_ == Kind::Used ? QStringLiteral("Films Used") : QStringLiteral("Wasted"));

  db::Recordset rs;
  try {
    rs = Globals::conn().open(loadStatement());
  } catch (const db::DbError& e) {
    // Without the request row a Save would hand back zeros for counts that were never
    // shown: the dialog reports the failure and closes with Valid False.
    ui::showError(e.message());
    // The error is shown before unload, so the user sees why the dialog closes.
    unload();
    return;
  }
  if (rs.eof()) return;  // no such request: the design texts and empty counts stay

  lblHospital->setText(rs.text(QStringLiteral("HospNum")));
  lblRequest->setText(rs.text(QStringLiteral("RequestNum")));
  lblAdmission->setText(rs.text(QStringLiteral("IDNum")));
  lblLastName->setText(rs.text(QStringLiteral("LastName")));
  lblFirstName->setText(rs.text(QStringLiteral("FirstName")));
  lblMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
  lblExamID->setText(rs.text(QStringLiteral("Code")));
  lblExam->setText(rs.text(QStringLiteral("Description")));
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) {
    const db::Field f = rs.field(countColumn(slot));
    // A null count column shows as 0; any other value shows as the database text and is only
    // checked when Save reads it.
    grid->setCountText(slot, f.isNull() ? QStringLiteral("0") : f.text());
  }
}

void FilmsEditDialog::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  // The focus goes to the grid; the editor stays hidden until a cell is entered.
  grdTable->setFocus(Qt::OtherFocusReason);
}

void FilmsEditDialog::save() {
  FilmCounts read;
  // A count that does not fit its 16-bit slot is refused; the dialog stays open.
  if (!grid->readCounts(read)) return;
  Valid = true;
  // The members change only after all seven counts have passed, so a refused save leaves them as
  // they were.
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) film(slot) = read[slot];
  unload();
}

void FilmsEditDialog::closeWithoutSave() {
  // Closing without saving always leaves Valid false, even after an earlier load.
  Valid = false;
  unload();
}

}  // namespace films
