#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "films/FilmCounts.h"
#include "platform/ui/Form.h"

// "Films Entry": the films of one charge line. The caller sets Film1..Film7, shows the
// dialog modally and reads them back; the dialog closes only with its counts taken from
// the grid, and only once at least one count is above 0.
class frmFilms : public ui::Dialog, public ui::SingleInstance<frmFilms> {
  Q_OBJECT
 public:
  frmFilms();

  qint16 Film1 = 0, Film2 = 0, Film3 = 0, Film4 = 0, Film5 = 0, Film6 = 0, Film7 = 0;

  // The seven members as one record.
  films::FilmCounts films() const;
  void setFilms(const films::FilmCounts& counts);

  QTableWidget* grdTable;
  QLineEdit* txtEntry;
  QPushButton* cmdSave;
  QPushButton* cmdClose;
  films::FilmCountGrid* grid;

 protected:
  void formLoad() override;
  bool queryUnload() override;
  void showEvent(QShowEvent* e) override;

 private:
  qint16& film(int slot);
};
