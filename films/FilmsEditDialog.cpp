#include "films/FilmsEditDialog.h"

#include <QStyle>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace films {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
              bool bold) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setGeometry(ui::tw(left), ui::tw(top), ui::tw(width), ui::tw(height));
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                 int height) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  g->setGeometry(ui::tw(left), ui::tw(top), ui::tw(width), ui::tw(height));
  return g;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(ui::tw(left), ui::tw(top), ui::tw(1095), ui::tw(375));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

FilmsEditDialog::FilmsEditDialog(Kind kind, const QString& objectName) : kind_(kind) {
  setObjectName(objectName);
  const QString caption =
      kind == Kind::Used ? QStringLiteral("Films Used Editing") : QStringLiteral("Films Wasted Entry");
  setWindowTitle(caption);
  // A fixed single border with a close box and no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(ui::tw(5805), ui::tw(5535));
  setEscapeCloses(true);  // "&Close" is the cancel button

  // The grey band with the icon and the title.
  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("picBand"));
  band->setGeometry(0, 0, ui::tw(5805), ui::tw(600));
  band->setAutoFillBackground(true);
  QPalette bp = band->palette();
  bp.setColor(QPalette::Window, QColor(128, 128, 128));
  bp.setColor(QPalette::WindowText, Qt::white);
  band->setPalette(bp);
  auto* icon = new QLabel(band);
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setGeometry(ui::tw(120), ui::tw(90), ui::tw(420), ui::tw(420));
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(ui::tw(420), ui::tw(420)));
  Label6 = label(band, QStringLiteral("Label6"), caption, 660, 150, 4900, 315, true);
  QFont tf = Label6->font();
  tf.setPointSize(tf.pointSize() + 2);
  Label6->setFont(tf);

  fraPatientInfo = frame(this, QStringLiteral("fraPatientInfo"), QStringLiteral("Patient Info"), 120, 720, 2880, 1095);
  label(fraPatientInfo, {}, QStringLiteral("Last Name"), 120, 270, 1140, 225, false);
  label(fraPatientInfo, {}, QStringLiteral("First Name"), 120, 510, 1140, 225, false);
  label(fraPatientInfo, {}, QStringLiteral("Middle Name"), 120, 750, 1140, 225, false);
  lblLastName = label(fraPatientInfo, QStringLiteral("lblLastName"), {}, 1320, 270, 1440, 225, true);
  lblFirstName = label(fraPatientInfo, QStringLiteral("lblFirstName"), {}, 1320, 510, 1440, 225, true);
  lblMiddleName = label(fraPatientInfo, QStringLiteral("lblMiddleName"), {}, 1320, 750, 1440, 225, true);

  fraFileInfo = frame(this, QStringLiteral("fraFileInfo"), QStringLiteral("File Info"), 3120, 720, 2565, 1095);
  label(fraFileInfo, {}, QStringLiteral("Request #"), 120, 270, 1080, 225, false);
  label(fraFileInfo, {}, QStringLiteral("Hospital #"), 120, 510, 1080, 225, false);
  label(fraFileInfo, {}, QStringLiteral("Admission #"), 120, 750, 1080, 225, false);
  lblRequest = label(fraFileInfo, QStringLiteral("lblRequest"), {}, 1200, 270, 1245, 225, true);
  lblHospital = label(fraFileInfo, QStringLiteral("lblHospital"), {}, 1200, 510, 1245, 225, true);
  lblAdmission = label(fraFileInfo, QStringLiteral("lblAdmission"), {}, 1200, 750, 1245, 225, true);

  fraFilms = frame(this, QStringLiteral("fraFilms"), QStringLiteral("Films"), 120, 1935, 5565, 3000);
  label(fraFilms, {}, QStringLiteral("Exam:"), 120, 300, 600, 225, false);
  lblExamID = label(fraFilms, QStringLiteral("lblExamID"), {}, 720, 300, 900, 225, true);
  lblExam = label(fraFilms, QStringLiteral("lblExam"), {}, 1680, 300, 3765, 225, true);
  grdTable = new QTableWidget(fraFilms);
  grdTable->setObjectName(QStringLiteral("grdTable"));
  grdTable->setGeometry(ui::tw(120), ui::tw(600), ui::tw(4605), ui::tw(2265));
  txtEntry = new CellEditor(fraFilms);
  txtEntry->setObjectName(QStringLiteral("txtEntry"));
  txtEntry->resize(ui::tw(1230), ui::tw(510));

  cmdSave = button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"), 3375, 5055);
  cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"), 4590, 5055);

  setTabOrder(grdTable, txtEntry);
  setTabOrder(txtEntry, cmdSave);
  setTabOrder(cmdSave, cmdClose);

  grid = new FilmCountGrid(grdTable, txtEntry, this);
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
  return *members[slot - 1];
}

FilmCounts FilmsEditDialog::films() const {
  FilmCounts c;
  c.count = {Film1, Film2, Film3, Film4, Film5, Film6, Film7};
  return c;
}

db::Statement FilmsEditDialog::loadStatement() const {
  if (kind_ == Kind::Used) return db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {RequestNum});
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"),
                             {Globals::gstrFormType, RequestNum});
}

QString FilmsEditDialog::countColumn(int slot) const {
  return kind_ == Kind::Used ? FilmCounts::usedColumn(slot) : FilmCounts::wastedColumn(slot);
}

void FilmsEditDialog::formLoad() {
  Valid = false;
  setDesignTexts();
  grid->build(kind_ == Kind::Used ? QStringLiteral("Films Used") : QStringLiteral("Wasted"));

  db::Recordset rs;
  try {
    rs = Globals::conn().open(loadStatement());
  } catch (const db::DbError& e) {
    // Without the request row a Save would hand back zeros for counts that were never
    // shown: the dialog reports the failure and closes with Valid False.
    ui::showError(e.message());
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
    grid->setCountText(slot, f.isNull() ? QStringLiteral("0") : f.text());
  }
}

void FilmsEditDialog::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  grdTable->setFocus(Qt::OtherFocusReason);
}

void FilmsEditDialog::save() {
  FilmCounts read;
  // A count that does not fit its 16-bit slot is refused; the dialog stays open.
  if (!grid->readCounts(read)) return;
  Valid = true;
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) film(slot) = read[slot];
  unload();
}

void FilmsEditDialog::closeWithoutSave() {
  Valid = false;
  unload();
}

}  // namespace films
