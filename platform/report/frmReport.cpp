/*
 * Builds the preview dialog from its designer form and opens it maximised as an ordinary window
 * with title, system menu, minimise, maximise and close buttons.
 */
#include "platform/report/frmReport.h"

#include "ui_frmReport.h"

frmReport::frmReport(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmReport>()) {
  ui->setupUi(this);
  // Callers reach the viewer through this pointer, which is set only once setupUi has built the
  // form.
  crvReport = ui->crvReport;
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowState(windowState() | Qt::WindowMaximized);
  setSizeGripEnabled(false);
}

frmReport::~frmReport() = default;
