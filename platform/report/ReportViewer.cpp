/*
 * Shows a rendered report in a print preview with a toolbar for page navigation, zoom, printing
 * and PDF export, plus an optional page list and status line. A report source is prepared into a
 * document at most once, and setDocument then fills the page list, applies the fit mode and asks
 * the preview to repaint through paintPages. Every change of page or zoom ends in refreshControls,
 * which copies the preview's state back into the spin box, list, combo box, actions and status
 * text. The updating_ flag shared by refreshControls, setDocument and the control handlers stops
 * those programmatic updates from coming back as navigation requests.
 */
#include "platform/report/ReportViewer.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"

namespace report {

namespace {
// Zoom percentages offered after the two fit entries; the combo box index of step i is
// FirstPercent + i.
const int kZoomSteps[] = {50, 75, 100, 125, 150, 200};
enum ZoomItem { PageWidth = 0, WholePage = 1, FirstPercent = 2 };
}  // namespace

// The viewer owns the preview printer in high resolution; the preview widget only gets a raw
// pointer to it.
ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  tbrViewer = new QToolBar(this);
  tbrViewer->setObjectName(QStringLiteral("tbrViewer"));
  tbrViewer->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Adds a text-only toolbar action with an object name and a shortcut, so each action can be
  // found by name.
  auto action = [this](const char* name, const QString& text, const QKeySequence& key) {
    QAction* a = tbrViewer->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    return a;
  };
  actFirstPage = action("actFirstPage", tr("|<"), QKeySequence(Qt::CTRL | Qt::Key_Home));
  actFirstPage->setToolTip(tr("First page"));
  actPreviousPage = action("actPreviousPage", tr("<"), QKeySequence(Qt::Key_PageUp));
  actPreviousPage->setToolTip(tr("Previous page"));
  spnPage = new QSpinBox(tbrViewer);
  spnPage->setObjectName(QStringLiteral("spnPage"));
  spnPage->setRange(1, 1);
  spnPage->setToolTip(tr("Page"));
  tbrViewer->addWidget(spnPage);
  lblPageCount = new QLabel(tr(" of 1 "), tbrViewer);
  lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
  tbrViewer->addWidget(lblPageCount);
  actNextPage = action("actNextPage", tr(">"), QKeySequence(Qt::Key_PageDown));
  actNextPage->setToolTip(tr("Next page"));
  actLastPage = action("actLastPage", tr(">|"), QKeySequence(Qt::CTRL | Qt::Key_End));
  actLastPage->setToolTip(tr("Last page"));
  tbrViewer->addSeparator();
  cboZoom = new QComboBox(tbrViewer);
  cboZoom->setObjectName(QStringLiteral("cboZoom"));
  cboZoom->addItem(tr("Page width"));
  cboZoom->addItem(tr("Whole page"));
  for (int z : kZoomSteps) cboZoom->addItem(QStringLiteral("%1%").arg(z));
  cboZoom->setToolTip(tr("Zoom"));
  tbrViewer->addWidget(cboZoom);
  tbrViewer->addSeparator();
  actPrint = action("actPrint", tr("&Print..."), QKeySequence::Print);
  actExport = action("actExport", tr("&Export to PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E));
  layout->addWidget(tbrViewer);

  auto* split = new QSplitter(Qt::Horizontal, this);
  lstPages = new QListWidget(split);
  lstPages->setObjectName(QStringLiteral("lstPages"));
  lstPages->setMaximumWidth(160);
  pvwPages = new QPrintPreviewWidget(printer_.get(), split);
  pvwPages->setObjectName(QStringLiteral("pvwPages"));
  split->addWidget(lstPages);
  split->addWidget(pvwPages);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(lblStatus);

  connect(pvwPages, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintPages);
  connect(pvwPages, &QPrintPreviewWidget::previewChanged, this, &ReportViewer::refreshControls);
  connect(actFirstPage, &QAction::triggered, this, &ReportViewer::firstPage);
  connect(actPreviousPage, &QAction::triggered, this, &ReportViewer::previousPage);
  connect(actNextPage, &QAction::triggered, this, &ReportViewer::nextPage);
  connect(actLastPage, &QAction::triggered, this, &ReportViewer::lastPage);
  // Page changes made by refreshControls run with updating_ set and are ignored here, so a
  // programmatic update never calls showPage again.
  connect(spnPage, &QSpinBox::valueChanged, this, [this](int p) {
    if (!updating_) showPage(p);
  });
  // The list's row is 0-based while pages are 1-based; a row of -1 (list cleared) is ignored.
  connect(lstPages, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!updating_ && row >= 0) showPage(row + 1);
  });
  connect(cboZoom, &QComboBox::activated, this, &ReportViewer::zoomChosen);
  connect(actPrint, &QAction::triggered, this, [this] { printReport(); });
  connect(actExport, &QAction::triggered, this, [this] { exportReport(); });

  pvwPages->fitInView();
  // Pushes the default switches to the controls; switch 4 changes nothing yet because no document
  // is set.
  for (int n = 1; n <= 4; ++n) setDisplaySwitch(n, switches_[n]);
  refreshControls();
}

ReportViewer::~ReportViewer() = default;

// A new source drops the rendered document and the printed flag, so the next viewReport renders
// afresh.
void ReportViewer::setReportSource(std::shared_ptr<Report> report) {
  source_ = std::move(report);
  doc_.reset();
  printed_ = false;
}

void ReportViewer::viewReport() {
  if (!doc_ && source_) doc_ = source_->prepare();
  setDocument(doc_);
}

// The page list is refilled with updating_ set so the rows being added do not move the preview,
// then the fit from switch 4 is applied, the preview repainted and page 1 shown.
void ReportViewer::setDocument(std::shared_ptr<const RenderedDocument> document) {
  doc_ = std::move(document);
  if (doc_) printer_->setPageLayout(doc_->pageLayout());
  updating_ = true;
  lstPages->clear();
  for (int p = 1; p <= pageCount(); ++p) lstPages->addItem(tr("Page %1").arg(p));
  updating_ = false;
  if (switches_[4]) fitWidth();
  else fitPage();
  pvwPages->updatePreview();
  showPage(1);
}

// switches_ has five entries so numbers 1 to 4 index it directly; entry 0 is unused and other
// numbers are ignored.
void ReportViewer::setDisplaySwitch(int number, bool on) {
  if (number < 1 || number > 4) return;
  switches_[number] = on;
  switch (number) {
    case 1: lstPages->setVisible(on); break;
    case 2: lblStatus->setVisible(on); break;
    case 3: actExport->setVisible(on); break;
    case 4:
      // Switch 4 refits the page only while a document is shown; otherwise it is stored for the
      // next setDocument.
      if (doc_) on ? fitWidth() : fitPage();
      break;
  }
}

bool ReportViewer::displaySwitch(int number) const { return number >= 1 && number <= 4 && switches_[number]; }

int ReportViewer::pageCount() const { return doc_ ? doc_->pageCount() : 0; }

int ReportViewer::currentPage() const { return doc_ ? pvwPages->currentPage() : 0; }

void ReportViewer::showPage(int page) {
  if (!doc_) return;
  // Out-of-range pages are pulled to the nearest valid one, so previousPage on page 1 stays on
  // page 1.
  pvwPages->setCurrentPage(std::clamp(page, 1, pageCount()));
  refreshControls();
}

void ReportViewer::setZoomPercent(int percent) {
  pvwPages->setZoomMode(QPrintPreviewWidget::CustomZoom);
  // The percentage is kept between 10 and 800, so 5 gives a factor of 0.1 and 1000 gives 8.0.
  pvwPages->setZoomFactor(std::clamp(percent, 10, 800) / 100.0);
  refreshControls();
}

int ReportViewer::zoomPercent() const { return qRound(pvwPages->zoomFactor() * 100); }

void ReportViewer::fitWidth() {
  pvwPages->fitToWidth();
  refreshControls();
}

void ReportViewer::fitPage() {
  pvwPages->fitInView();
  refreshControls();
}

// Combo indices from FirstPercent on map into kZoomSteps: index 4 gives kZoomSteps[2], 100%.
void ReportViewer::zoomChosen(int index) {
  if (index == PageWidth) fitWidth();
  else if (index == WholePage) fitPage();
  else setZoomPercent(kZoomSteps[index - FirstPercent]);
}

// Called by the preview's paintRequested; draws each page of the document onto the printer it is
// given, starting a new sheet before every page after the first.
void ReportViewer::paintPages(QPrinter* printer) {
  if (!doc_) return;
  QPainter painter(printer);
  for (int p = 0; p < doc_->pageCount(); ++p) {
    if (p > 0) printer->newPage();
    doc_->paintPage(painter, p, printer->logicalDpiX());
  }
}

void ReportViewer::refreshControls() {
  const int pages = pageCount();
  const int page = currentPage();
  updating_ = true;
  // With no pages the spin box range is 0 to 1 so it can hold the current page 0; with 12 pages it
  // is 1 to 12.
  spnPage->setRange(pages > 0 ? 1 : 0, std::max(pages, 1));
  spnPage->setValue(page);
  lstPages->setCurrentRow(page - 1);
  updating_ = false;
  lblPageCount->setText(tr(" of %1 ").arg(pages));
  actFirstPage->setEnabled(page > 1);
  actPreviousPage->setEnabled(page > 1);
  actNextPage->setEnabled(page < pages);
  actLastPage->setEnabled(page < pages);
  actPrint->setEnabled(doc_ != nullptr);
  actExport->setEnabled(doc_ != nullptr);
  // The fit modes select their own entries; a custom zoom clears the selection unless it equals a
  // listed step, so 125% selects index 5 and 110% leaves none chosen.
  const auto mode = pvwPages->zoomMode();
  cboZoom->setCurrentIndex(mode == QPrintPreviewWidget::FitToWidth ? PageWidth
                           : mode == QPrintPreviewWidget::FitInView ? WholePage
                                                                   : -1);
  if (mode == QPrintPreviewWidget::CustomZoom) {
    const int z = zoomPercent();
    for (int i = 0; i < int(std::size(kZoomSteps)); ++i)
      if (kZoomSteps[i] == z) cboZoom->setCurrentIndex(FirstPercent + i);
  }
  lblStatus->setText(pages ? tr("Page %1 of %2    Zoom %3%").arg(page).arg(pages).arg(zoomPercent()) : QString());
}

// Prints on a printer of its own, set to the document's page layout and named after the window
// title, not on the preview printer.
bool ReportViewer::printReport() {
  if (!doc_) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(doc_->pageLayout());
  printer.setDocName(window()->windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgPrint"));
  dialog.setMinMax(1, doc_->pageCount());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (ui::showModal(&dialog) != QDialog::Accepted) return false;
  // The chosen range is passed on only when the user picked a page range; otherwise both bounds
  // are 0.
  const bool range = printer.printRange() == QPrinter::PageRange;
  try {
    doc_->print(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
  } catch (const ReportError& e) {
    ui::msg(e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  // The flag is set only after a print that raised no ReportError, and stays set until a new
  // source is set.
  printed_ = true;
  return true;
}

bool ReportViewer::exportReport() {
  if (!doc_) return false;
  // The suggested file name is the window title with every character outside letters, digits,
  // space, _, . and - turned into _, so "Slip: May" becomes "Slip_ May"; an empty result becomes
  // "Report".
  QString name = window()->windowTitle().trimmed();
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _.-]")), QStringLiteral("_"));
  if (name.isEmpty()) name = QStringLiteral("Report");
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QFileDialog dialog(this, tr("Export to PDF"), QDir(folder).filePath(name + QStringLiteral(".pdf")),
                     tr("PDF files (*.pdf)"));
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (ui::showModal(&dialog) != QDialog::Accepted) return false;
  // The first selected file is used; an empty list gives an empty name and nothing is written.
  const QString file = dialog.selectedFiles().value(0);
  if (file.isEmpty()) return false;
  return exportReport(file);
}

bool ReportViewer::exportReport(const QString& file) {
  if (!doc_) return false;
  try {
    doc_->writePdf(file, window()->windowTitle());
  } catch (const ReportError& e) {
    ui::msg(e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  return true;
}

}  // namespace report
