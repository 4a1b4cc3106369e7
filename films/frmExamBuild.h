#pragma once
#include <QString>
#include <QVector>
#include <memory>

#include "films/MasterFileWindow.h"

class QRadioButton;

namespace Ui {
class frmExamBuild;
}

// "Exam Maintenance": the department's examinations, listed active or inactive and searched;
// one is opened for editing or a new one started, and saved with its code, name, section,
// rates A to E, status, classification and report group. Examinations are the chargeable
// items that the request windows price, so an examination saved here is priced at its
// rates from then on (rates F to H stay as they are).
class frmExamBuild : public films::MasterFileWindow, public ui::SingleInstance<frmExamBuild> {
  Q_OBJECT
 public:
  frmExamBuild();
  ~frmExamBuild() override;

  void RefreshExamList() { RefreshList(); }
  // Loads an examination into the entry and shows it; a code the master file does not hold
  // is said and the list refreshed.
  void LoadExamEntry(const QString& code);
  void ClearExamEntry();
  // The report group look-up ("..." beside the number, or Enter in it).
  void PickReportGroup();

  const std::unique_ptr<Ui::frmExamBuild> ui;
  // The classification options, by index: "&Exam", "&Prof. Fee", "&Other Charges".
  QVector<QRadioButton*> optClass() const;

 protected:
  db::Statement listStatement(const QString& searchText) const override;
  void editRow(int row) override;
  Controls controls() const override;
  // Each opening starts from the design: the entry empty, "&Active" clear, "&Exam" chosen,
  // "Inactive Exams" clear.
  void formLoad() override;
  void clearEntry() override { ClearExamEntry(); }
  bool saveEntry() override;
};
