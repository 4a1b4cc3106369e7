#pragma once
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace report {

class Report;
class RenderedDocument;

// The report viewer control of the preview window: the pages of one report with page
// navigation, zoom, print (the print dialog) and export to PDF.
//
// Display switches, by the numbers the printing procedures use:
//   1  the page list beside the pages (hidden unless switched on)
//   2  the status bar with the page number and zoom (shown unless switched off)
//   3  the Export button (shown unless switched off)
//   4  opening at the page's width instead of the whole page (off unless switched on)
// Print, navigation and zoom are always offered.
class ReportViewer : public QWidget {
  Q_OBJECT
 public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // The report to show; the viewer keeps it alive for as long as it shows it.
  void setReportSource(std::shared_ptr<Report> report);
  std::shared_ptr<Report> reportSource() const { return source_; }
  // Renders the report source (reads its tables, lays it out) unless it was rendered
  // already, and shows the first page. Throws report::ReportError.
  void viewReport();
  // Shows an already rendered document.
  void setDocument(std::shared_ptr<const RenderedDocument> document);
  std::shared_ptr<const RenderedDocument> document() const { return doc_; }

  void setDisplaySwitch(int number, bool on);
  bool displaySwitch(int number) const;

  int pageCount() const;
  int currentPage() const;  // 1-based
  void showPage(int page);
  void firstPage() { showPage(1); }
  void previousPage() { showPage(currentPage() - 1); }
  void nextPage() { showPage(currentPage() + 1); }
  void lastPage() { showPage(pageCount()); }

  // Zoom in per cent of the page's real size; or fitted to the width or to the whole page.
  void setZoomPercent(int percent);
  int zoomPercent() const;
  void fitWidth();
  void fitPage();

  // Asks for a printer through the print dialog and prints; true when printed.
  bool printReport();
  // Whether the report was printed from this viewer since its report source was set.
  bool printed() const { return printed_; }
  // Asks for a file name and writes the report there as PDF; true when written.
  bool exportReport();
  // Writes the report as PDF to `file`; a failure is shown in a message box.
  bool exportReport(const QString& file);

  // The controls, by their object names.
  QToolBar* tbrViewer;
  QAction* actFirstPage;
  QAction* actPreviousPage;
  QSpinBox* spnPage;
  QLabel* lblPageCount;
  QAction* actNextPage;
  QAction* actLastPage;
  QComboBox* cboZoom;
  QAction* actPrint;
  QAction* actExport;
  QListWidget* lstPages;
  QPrintPreviewWidget* pvwPages;
  QLabel* lblStatus;

 private:
  void paintPages(QPrinter* printer);
  void refreshControls();
  void zoomChosen(int index);

  std::shared_ptr<Report> source_;
  std::shared_ptr<const RenderedDocument> doc_;
  std::unique_ptr<QPrinter> printer_;
  bool switches_[5] = {false, false, true, true, false};
  bool updating_ = false;
  bool printed_ = false;
};

}  // namespace report
