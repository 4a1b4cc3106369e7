#include "platform/report/Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <optional>
#include <vector>

namespace report {

namespace {

bool hasInk(QStringView text) {
  for (QChar c : text)
    if (!c.isSpace()) return true;
  return false;
}

int inkCount(QStringView text) {
  int n = 0;
  for (QChar c : text)
    if (!c.isSpace()) ++n;
  return n;
}

// A line of the layout that shows something, in document order.
struct TextLine {
  QTextBlock block;
  int start = 0, end = 0;  // in the block's text
  double top = 0, bottom = 0;
};

// How content goes on to the next page.
enum class Move {
  None,
  Row,  // a page break before the first paragraph of its table row: the table moves the row
  Down  // the paragraph's top margin grows until its first line stands at the next page's top
        // (a page break before a paragraph that follows a table can leave a page empty)
};

// One change to the document: split `block` at `splitAt` (when not 0) into two paragraphs,
// then move the paragraph that starts there (or the block).
struct Change {
  QTextBlock block;
  int splitAt = 0;
  Move move = Move::None;
  double pageTop = 0;  // Move::Down: where its first line goes
};

class PageRules {
 public:
  explicit PageRules(QTextDocument& doc) : doc_(doc), pageHeight_(doc.pageSize().height()) {}

  // The first place, in document order, where a rule is broken and can be mended.
  std::optional<Change> firstChange() {
    readLines();
    for (int i = 0; i < int(lines_.size()); ++i) {
      const TextLine& line = lines_[i];
      if (firstPage(line.top) != lastPage(line.bottom))
        if (auto c = moveFrom(i)) return c;
      if (auto c = headingMove(i)) return c;
      if (auto c = pieceOnNextPage(i)) return c;
    }
    return std::nullopt;
  }

  // Makes the change; the layout follows it.
  void apply(const Change& change) {
    QTextCursor c(change.block);
    if (change.splitAt > 0) {
      // Two paragraphs with nothing between them; a line break at the place goes.
      const int at = change.block.position() + change.splitAt;
      c.setPosition(at);
      if (change.block.text().at(change.splitAt - 1) == QChar::LineSeparator) c.setPosition(at - 1, QTextCursor::KeepAnchor);
      c.insertBlock();
      QTextBlockFormat upper;
      upper.setBottomMargin(0);
      QTextCursor(c.block().previous()).mergeBlockFormat(upper);
      QTextBlockFormat lower;
      lower.setTopMargin(0);
      lower.setTextIndent(0);
      c.mergeBlockFormat(lower);
    }
    if (change.move == Move::Row) {
      QTextBlockFormat f;
      f.setPageBreakPolicy(c.blockFormat().pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
      c.mergeBlockFormat(f);
    } else if (change.move == Move::Down) {
      // The layout leaves out the top margin of a paragraph that directly follows a table: an
      // empty paragraph of no height goes between them. A margin may also merge with the one
      // below the paragraph before, so a further step takes the rest of the way.
      if (frameBefore(c.block())) {
        c.movePosition(QTextCursor::StartOfBlock);
        c.insertBlock();
        QTextBlockFormat none;
        none.setTopMargin(0);
        none.setBottomMargin(0);
        none.setLineHeight(0.01, QTextBlockFormat::FixedHeight);
        QTextCursor(c.block().previous()).setBlockFormat(none);
      }
      double last = -1;
      for (int step = 0; step < 4; ++step) {
        const QTextBlock b = c.block();
        const QTextLayout* tl = b.layout();
        const double top =
            doc_.documentLayout()->blockBoundingRect(b).top() + (tl && tl->lineCount() ? tl->lineAt(0).y() : 0);
        const double rest = change.pageTop - top;
        if (rest < kPageEdge || top == last) break;
        last = top;
        QTextBlockFormat f;
        f.setTopMargin(b.blockFormat().topMargin() + rest);
        c.mergeBlockFormat(f);
      }
    }
  }

 private:
  int firstPage(double top) const { return int(std::floor((top + kPageEdge) / pageHeight_)); }
  int lastPage(double bottom) const { return int(std::floor((bottom - kPageEdge) / pageHeight_)); }

  void readLines() {
    lines_.clear();
    QAbstractTextDocumentLayout* layout = doc_.documentLayout();
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
      const QTextLayout* tl = b.layout();
      if (!tl || tl->lineCount() == 0) continue;
      const double y = layout->blockBoundingRect(b).top();
      const QString text = b.text();
      for (int n = 0; n < tl->lineCount(); ++n) {
        const QTextLine l = tl->lineAt(n);
        if (!hasInk(QStringView(text).mid(l.textStart(), l.textLength()))) continue;
        lines_.push_back({b, l.textStart(), l.textStart() + l.textLength(), y + l.y(), y + l.y() + l.height()});
      }
    }
  }

  // The table cell of a block; invalid for a block of the page's flow.
  QTextTableCell cellOf(const QTextBlock& b, QTextTable** table = nullptr) const {
    auto* t = qobject_cast<QTextTable*>(doc_.frameAt(b.position()));
    if (table) *table = t;
    return t ? t->cellAt(b.position()) : QTextTableCell();
  }

  bool sameRow(const TextLine& a, const TextLine& b) const {
    QTextTable *ta = nullptr, *tb = nullptr;
    const QTextTableCell ca = cellOf(a.block, &ta), cb = cellOf(b.block, &tb);
    return ta && ta == tb && ca.row() == cb.row();
  }

  // Whether a block may become two paragraphs at `at` (a list item would become two items).
  static bool splittable(const QTextBlock& b, int at) { return at > 0 && at < b.length() - 1 && !b.textList(); }

  // Moves what line i starts to the next page: from the line on in the page's flow, its
  // table row in a table. Only when something stands above it on its page.
  std::optional<Change> moveFrom(int i) const {
    const TextLine& line = lines_[i];
    QTextTable* table = nullptr;
    const QTextTableCell cell = cellOf(line.block, &table);
    int first = i;
    Change change{line.block, 0, Move::Down, (firstPage(line.top) + 1) * pageHeight_};
    if (table) {
      change.move = Move::Row;
      while (first > 0 && sameRow(lines_[first - 1], line)) --first;
      const int row = cell.row();
      for (int col = 0; col < table->columns(); ++col)
        if (table->cellAt(row, col).row() != row) return std::nullopt;  // a cell of a row above spans it
      change.block = table->cellAt(row, 0).firstCursorPosition().block();
    } else if (line.start > 0) {
      if (!splittable(line.block, line.start)) return std::nullopt;
      change.splitAt = line.start;
    }
    if (change.move == Move::Row && (change.block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
      return std::nullopt;  // it starts a page already
    double top = line.top;
    for (int k = first; k < i; ++k) top = std::min(top, lines_[k].top);
    if (first == 0 || firstPage(lines_[first - 1].top) != firstPage(top)) return std::nullopt;
    return change;
  }

  // A heading that starts at line i and is the last thing on its page goes on with what
  // follows it.
  std::optional<Change> headingMove(int i) const {
    const TextLine& line = lines_[i];
    const QString text = line.block.text();
    if (line.start > 0 && text.at(line.start - 1) != QChar::LineSeparator) return std::nullopt;
    int end = text.indexOf(QChar::LineSeparator, line.start);
    if (end < 0) end = text.size();
    if (!isHeading(line.block, line.start, end)) return std::nullopt;
    int last = i;
    while (last + 1 < int(lines_.size()) && lines_[last + 1].block == line.block && lines_[last + 1].start < end) ++last;
    if (last + 1 >= int(lines_.size())) return std::nullopt;  // nothing follows it
    // What follows must start on the page the heading starts on (a heading of two lines
    // does not run over a page break either).
    if (firstPage(lines_[last + 1].top) <= firstPage(line.top)) return std::nullopt;
    if (cellOf(line.block).isValid() && !aloneInItsRow(line.block, line.start, end)) return std::nullopt;
    return moveFrom(i);
  }

  // A paragraph whose lines run on over a page break becomes one paragraph per page (the
  // layout draws the whole of a paragraph that shows on a page, clipped: a PDF would carry
  // the text of its lines on the other page as well).
  std::optional<Change> pieceOnNextPage(int i) const {
    if (i == 0) return std::nullopt;
    const TextLine& line = lines_[i];
    const TextLine& before = lines_[i - 1];
    if (before.block != line.block || firstPage(line.top) <= lastPage(before.bottom)) return std::nullopt;
    if (!splittable(line.block, line.start)) return std::nullopt;
    return Change{line.block, line.start, Move::None, 0};
  }

  // The table a paragraph directly follows, if any.
  QTextFrame* frameBefore(const QTextBlock& b) const {
    const QTextBlock prev = b.previous();
    if (!prev.isValid()) return nullptr;
    QTextFrame* own = doc_.frameAt(b.position());
    QTextFrame* f = doc_.frameAt(prev.position());
    while (f && f->parentFrame() != own) f = f->parentFrame();
    return f;
  }

  // Bold text from `start` to `end` of the block (or a <h1>..<h6> paragraph).
  static bool isHeading(const QTextBlock& b, int start, int end) {
    if (b.blockFormat().headingLevel() > 0) return true;
    bool any = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int at = f.position() - b.position();
      const int from = std::max(start, at), to = std::min(end, at + f.length());
      if (from >= to || !hasInk(QStringView(f.text()).mid(from - at, to - from))) continue;
      if (f.charFormat().fontWeight() < QFont::DemiBold) return false;
      any = true;
    }
    return any;
  }

  // Whether the text from `start` to `end` of a block in a table cell is all its row shows.
  bool aloneInItsRow(const QTextBlock& b, int start, int end) const {
    QTextTable* table = nullptr;
    const QTextTableCell cell = cellOf(b, &table);
    int rowInk = 0;
    for (int col = 0; col < table->columns(); ++col) {
      const QTextTableCell c = table->cellAt(cell.row(), col);
      if (c.column() != col) continue;  // the rest of a cell spanning columns
      for (QTextBlock x = doc_.findBlock(c.firstPosition()); x.isValid() && x.position() <= c.lastPosition();
           x = x.next())
        rowInk += inkCount(x.text());
    }
    return rowInk == inkCount(QStringView(b.text()).mid(start, end - start));
  }

 private:
  QTextDocument& doc_;
  double pageHeight_;
  std::vector<TextLine> lines_;
};

}  // namespace

void applyPageRules(QTextDocument& doc) {
  if (doc.pageSize().height() <= 0) return;
  // A round moves content on to a later page or splits a paragraph at one of its lines; what
  // moved stands at the top of its page and moves no more, so the rounds end. The count is a
  // bound all the same.
  int rounds = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) rounds += 2 + (b.layout() ? b.layout()->lineCount() : 0);
  PageRules rules(doc);
  while (rounds-- > 0) {
    const auto change = rules.firstChange();
    if (!change) return;
    rules.apply(*change);
  }
}

}  // namespace report
