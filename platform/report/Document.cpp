#include "platform/report/Document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include "platform/report/Pagination.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// Layout units: 96 to the inch, the CSS pixel.
constexpr double kLayoutDpi = 96.0;

// The device the documents are laid out for: a 96-dpi image, whatever the screen is.
QPaintDevice* layoutDevice() {
  static QImage* img = [] {
    auto* i = new QImage(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(kLayoutDpi / 0.0254);
    i->setDotsPerMeterX(dpm);
    i->setDotsPerMeterY(dpm);
    return i;
  }();
  return img;
}

void setUp(QTextDocument& doc) {
  doc.setUndoRedoEnabled(false);
  doc.setUseDesignMetrics(true);
  doc.setDocumentMargin(0);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(10);
  doc.setDefaultFont(font);
}

// A band: one page wide, as high as its content.
std::unique_ptr<QTextDocument> makeDocument(const QString& html, double width) {
  auto doc = std::make_unique<QTextDocument>();
  doc->documentLayout()->setPaintDevice(layoutDevice());
  setUp(*doc);
  doc->setTextWidth(width);  // before the content, so that it is laid out once
  doc->setHtml(html);
  return doc;
}

// The body, laid out in pages. The text layout lays out a document whose whole content
// changes at once (new HTML, a new page size) in steps, and on pages each step lays every
// table before it out again: a long table twice or more. So the HTML is read into a document
// without a layout, and its content goes into the empty body as one insertion, which is laid
// out in one pass, to the same positions.
std::unique_ptr<QTextDocument> makeBody(const QString& html, const QSizeF& page) {
  QTextDocument parsed;
  setUp(parsed);
  parsed.setHtml(html);
  auto doc = std::make_unique<QTextDocument>();
  doc->documentLayout()->setPaintDevice(layoutDevice());
  setUp(*doc);
  doc->setPageSize(page);
  doc->rootFrame()->setFrameFormat(parsed.rootFrame()->frameFormat());
  QTextCursor cursor(doc.get());
  // The copy leaves out the formats of a first paragraph that is empty (one before a table).
  cursor.setBlockFormat(parsed.begin().blockFormat());
  cursor.setBlockCharFormat(parsed.begin().charFormat());
  cursor.insertFragment(QTextDocumentFragment(&parsed));
  return doc;
}

}  // namespace

struct RenderedDocument::Impl {
  std::shared_ptr<const ReportDef> def;
  std::shared_ptr<ReportScope> scope;
  QString html;
  QPageLayout layout;
  double width = 0, height = 0;  // printable area, layout units
  double headerHeight = 0, footerHeight = 0, bodyHeight = 0;
  std::unique_ptr<QTextDocument> body;
  QString bodyText;  // as laid out, before the page rules split paragraphs at page breaks
  std::unique_ptr<QTextDocument> header, footer;  // when they show no page numbers
  int pages = 1;

  bool pageDependent(const Expander& e) const { return e.mentions(QStringLiteral("Page")) || e.mentions(QStringLiteral("Pages")); }

  QString expandFor(const Expander& e, int page) const {
    scope->page = page + 1;
    scope->pages = pages;
    const QString out = e.expand(*scope);
    scope->page = scope->pages = 0;
    return out;
  }

  std::unique_ptr<QTextDocument> band(const Expander& e, int page) const {
    return makeDocument(expandFor(e, page), width);
  }
};

RenderedDocument::RenderedDocument(std::shared_ptr<const ReportDef> def, const QString& bodyHtml,
                                   std::shared_ptr<ReportScope> scope)
    : d(std::make_unique<Impl>()) {
  d->def = std::move(def);
  d->scope = std::move(scope);
  d->html = bodyHtml;
  d->layout = d->def->page.layout();
  const QRectF area = d->layout.paintRect(QPageLayout::Inch);
  d->width = area.width() * kLayoutDpi;
  d->height = area.height() * kLayoutDpi;

  // The bands are measured on the first page; their height is the same on every page.
  if (!d->def->header.empty()) {
    auto h = d->band(d->def->header, 0);
    d->headerHeight = h->size().height();
    if (!d->pageDependent(d->def->header)) d->header = std::move(h);
  }
  if (!d->def->footer.empty()) {
    auto f = d->band(d->def->footer, 0);
    d->footerHeight = f->size().height();
    if (!d->pageDependent(d->def->footer)) d->footer = std::move(f);
  }
  d->bodyHeight = d->height - d->headerHeight - d->footerHeight;
  if (d->bodyHeight < kLayoutDpi)
    throw ReportError(QStringLiteral("The header and footer of %1 leave less than an inch of the page for the report.")
                          .arg(d->def->name));
  d->body = makeBody(d->html, QSizeF(d->width, d->bodyHeight));
  d->bodyText = d->body->toPlainText();
  applyPageRules(*d->body);
  d->pages = std::max(1, d->body->pageCount());
}

RenderedDocument::~RenderedDocument() = default;

int RenderedDocument::pageCount() const { return d->pages; }
QPageLayout RenderedDocument::pageLayout() const { return d->layout; }
const QString& RenderedDocument::html() const { return d->html; }

QString RenderedDocument::text() const {
  QStringList parts;
  if (!d->def->header.empty()) parts << makeDocument(d->expandFor(d->def->header, 0), d->width)->toPlainText();
  parts << d->bodyText;
  if (!d->def->footer.empty())
    parts << makeDocument(d->expandFor(d->def->footer, d->pages - 1), d->width)->toPlainText();
  return parts.join(QLatin1Char('\n'));
}

void RenderedDocument::paintPage(QPainter& painter, int page, double dpi) const {
  const double s = dpi / kLayoutDpi;
  painter.save();
  painter.scale(s, s);
  auto drawBand = [&](const Expander& e, const std::unique_ptr<QTextDocument>& fixed, double top, double height) {
    if (e.empty()) return;
    std::unique_ptr<QTextDocument> perPage;
    QTextDocument* doc = fixed.get();
    if (!doc) {
      perPage = d->band(e, page);
      doc = perPage.get();
    }
    painter.save();
    painter.translate(0, top);
    doc->drawContents(&painter, QRectF(0, 0, d->width, height));
    painter.restore();
  };
  drawBand(d->def->header, d->header, 0, d->headerHeight);
  painter.save();
  painter.translate(0, d->headerHeight - page * d->bodyHeight);
  // The page's own slice of the body. A line that only touches the slice's edge (it ends
  // where this page starts, or starts where it ends) belongs to the neighbouring page and is
  // not drawn here, not even clipped away: a PDF would still carry its text.
  d->body->drawContents(&painter,
                        QRectF(0, page * d->bodyHeight + kPageEdge, d->width, d->bodyHeight - 2 * kPageEdge));
  painter.restore();
  drawBand(d->def->footer, d->footer, d->height - d->footerHeight, d->footerHeight);
  painter.restore();
}

void RenderedDocument::print(QPagedPaintDevice& device, int from, int to) const {
  const int first = from <= 0 ? 1 : std::min(from, d->pages);
  const int last = to <= 0 ? d->pages : std::min(to, d->pages);
  QPainter painter;
  if (!painter.begin(&device)) throw ReportError(QStringLiteral("The report cannot be printed: the printer did not start."));
  for (int p = first; p <= last; ++p) {
    if (p > first) device.newPage();
    paintPage(painter, p - 1, device.logicalDpiX());
  }
  painter.end();
}

namespace {
void toPdf(const RenderedDocument& doc, QPdfWriter& writer, const QString& title) {
  writer.setResolution(300);
  writer.setPageLayout(doc.pageLayout());
  writer.setCreator(QStringLiteral("Sonavel"));
  if (!title.isEmpty()) writer.setTitle(title);
  doc.print(writer);
}
}  // namespace

void RenderedDocument::writePdf(const QString& file, const QString& title) const {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    throw ReportError(QStringLiteral("The file %1 cannot be written: %2.").arg(file, out.errorString()));
  QPdfWriter writer(&out);
  toPdf(*this, writer, title);
}

QByteArray RenderedDocument::pdf(const QString& title) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    toPdf(*this, writer, title);
  }
  return bytes;
}

}  // namespace report
