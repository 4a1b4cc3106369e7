#pragma once
#include <QDialog>
#include <memory>

#include "platform/report/ReportViewer.h"

namespace Ui {
class frmReport;
}

// The report preview window: opened maximised, the viewer filling it. Every print makes a
// new one, sets its caption and display switches, gives the viewer its report and shows it
// (modally through ui::showModal, or on its own).
class frmReport : public QDialog {
  Q_OBJECT
 public:
  explicit frmReport(QWidget* parent = nullptr);
  ~frmReport() override;

  report::ReportViewer* crvReport;

 private:
  const std::unique_ptr<Ui::frmReport> ui;
};
