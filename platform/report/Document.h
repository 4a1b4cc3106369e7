#pragma once
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace report {

struct ReportDef;
class ReportScope;

// A report laid out in pages: the expanded layout as the body, the header at the top and
// the footer at the foot of every page. Layout happens once, at 96 units to the inch with
// design metrics, so the preview, the printer and the PDF show the same page breaks; the
// breaks follow the page rules of every report (applyPageRules: no line cut by a break, no
// heading last on its page).
class RenderedDocument {
 public:
  RenderedDocument(std::shared_ptr<const ReportDef> def, const QString& bodyHtml, std::shared_ptr<ReportScope> scope);
  ~RenderedDocument();
  RenderedDocument(const RenderedDocument&) = delete;
  RenderedDocument& operator=(const RenderedDocument&) = delete;

  int pageCount() const;
  QPageLayout pageLayout() const;
  // The expanded HTML of the body.
  const QString& html() const;
  // The document as plain text: the first page's header, the body, the last page's footer.
  QString text() const;

  // Paints one page (0-based). The painter's origin is the top-left corner of the printable
  // area of a device with `dpi` dots per inch.
  void paintPage(QPainter& painter, int page, double dpi) const;
  // Paints pages `from` to `to` (1-based, inclusive; 0 means the first or the last) on a
  // printer or PDF writer whose page layout is already set. Throws ReportError when the
  // device cannot be painted on.
  void print(QPagedPaintDevice& device, int from = 0, int to = 0) const;
  // Writes the whole document as PDF. Throws ReportError when the file cannot be written.
  void writePdf(const QString& file, const QString& title = {}) const;
  QByteArray pdf(const QString& title = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace report
