#include "platform/report/frmReport.h"

#include "ui_frmReport.h"

frmReport::frmReport(QWidget* parent) : QDialog(parent), ui_(new Ui::frmReport) {
  ui_->setupUi(this);
  crvReport = ui_->crvReport;
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowState(windowState() | Qt::WindowMaximized);
  setSizeGripEnabled(false);
}

frmReport::~frmReport() { delete ui_; }
