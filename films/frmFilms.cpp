#include "films/frmFilms.h"

#include "platform/ui/Ui.h"

using films::FilmCounts;

frmFilms::frmFilms() {
  setObjectName(QStringLiteral("frmFilms"));
  setWindowTitle(QStringLiteral("Films Entry"));
  // A fixed-size tool window: close box, no minimise or maximise box, not in the task bar.
  setFixedBorder(QSize(ui::tw(4635), ui::tw(2685)), Qt::Tool);
  setEscapeCloses(true);  // Escape reaches the hidden Cancel button: the same closing test

  grdTable = new QTableWidget(this);
  grdTable->setObjectName(QStringLiteral("grdTable"));
  grdTable->setGeometry(0, 0, ui::tw(4605), ui::tw(2265));

  txtEntry = new films::CellEditor(this);
  txtEntry->setObjectName(QStringLiteral("txtEntry"));
  txtEntry->resize(ui::tw(1230), ui::tw(510));

  cmdSave = new QPushButton(QStringLiteral("&OK"), this);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  cmdSave->setGeometry(ui::tw(3360), ui::tw(2295), ui::tw(1230), ui::tw(375));
  cmdSave->setAutoDefault(false);

  cmdClose = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(ui::tw(3390), ui::tw(2295), ui::tw(1230), ui::tw(375));
  cmdClose->setAutoDefault(false);
  cmdClose->hide();

  setTabOrder(cmdClose, cmdSave);
  setTabOrder(cmdSave, txtEntry);
  setTabOrder(txtEntry, grdTable);

  grid = new films::FilmCountGrid(grdTable, txtEntry, this);

  // Both buttons and the close box run the same closing test (queryUnload).
  connect(cmdSave, &QPushButton::clicked, this, [this] { unload(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

qint16& frmFilms::film(int slot) {
  qint16* members[FilmCounts::Slots] = {&Film1, &Film2, &Film3, &Film4, &Film5, &Film6, &Film7};
  return *members[slot - 1];
}

FilmCounts frmFilms::films() const {
  FilmCounts c;
  c.count = {Film1, Film2, Film3, Film4, Film5, Film6, Film7};
  return c;
}

void frmFilms::setFilms(const FilmCounts& counts) {
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) film(slot) = counts[slot];
}

void frmFilms::formLoad() {
  grid->build(QStringLiteral("Films Used"));
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) grid->setCountText(slot, QString::number(film(slot)));
}

void frmFilms::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  cmdSave->setFocus(Qt::OtherFocusReason);
}

bool frmFilms::queryUnload() {
  // A count that does not fit the 16-bit slot is refused before anything is taken.
  FilmCounts read;
  if (!grid->readCounts(read)) return false;
  const bool anyFilm = grid->anyAboveZero();
  setFilms(read);
  if (!anyFilm) {
    ui::msg(QStringLiteral("You have to enter the film sizes."), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  return true;
}
