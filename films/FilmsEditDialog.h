#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "films/FilmCounts.h"
#include "platform/db/Statement.h"
#include "platform/ui/Form.h"

namespace films {

// The one design of the films-used and films-wasted dialogs: loads a request row by its
// number, shows whose request it is and for which examination, edits its seven counts in
// the film count grid and hands them back. It writes nothing to the database.
//
// Hand-over: set RequestNum, showModal(), then read Valid and, when it is true, Film1..Film7.
class FilmsEditDialog : public ui::Dialog {
  Q_OBJECT
 public:
  QString RequestNum;
  qint16 Film1 = 0, Film2 = 0, Film3 = 0, Film4 = 0, Film5 = 0, Film6 = 0, Film7 = 0;
  bool Valid = false;

  // The seven members as one record.
  FilmCounts films() const;

  QLabel* Label6;  // the title in the band
  QGroupBox* fraPatientInfo;
  QLabel* lblLastName;
  QLabel* lblFirstName;
  QLabel* lblMiddleName;
  QGroupBox* fraFileInfo;
  QLabel* lblRequest;
  QLabel* lblHospital;
  QLabel* lblAdmission;
  QGroupBox* fraFilms;
  QLabel* lblExamID;
  QLabel* lblExam;
  QTableWidget* grdTable;
  QLineEdit* txtEntry;
  QPushButton* cmdSave;
  QPushButton* cmdClose;
  FilmCountGrid* grid;

 protected:
  enum class Kind { Used, Wasted };
  FilmsEditDialog(Kind kind, const QString& objectName);

  void formLoad() override;
  void showEvent(QShowEvent* e) override;

 private:
  db::Statement loadStatement() const;
  QString countColumn(int slot) const;
  void setDesignTexts();
  void save();
  void closeWithoutSave();
  qint16& film(int slot);

  Kind kind_;
};

}  // namespace films
