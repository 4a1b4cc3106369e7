/*
 * Parses a layout text with {{...}} placeholders into a tree of nodes, then expands that tree
 * against a Scope into HTML. parse walks the text once and keeps a stack of open sections, so that
 * nested {{#name}}...{{/name}} blocks become children. expand walks the tree and asks the scope
 * for values, tables and subreport HTML. A section over a table repeats its children once per row,
 * under a RowScope that looks in the row's columns before the outer scope. Values pass through
 * formatValue and htmlEscape, while literal text and subreport HTML are written out unchanged.
 */
#include "platform/report/Expander.h"

#include <QLocale>

#include "platform/conv/Conv.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/report/ReportError.h"

namespace report {

// text holds the literal for Text nodes and a name for every other kind. For Sum it is
// "table.column". Only Section and Inverted nodes have children.
struct Expander::Node {
  enum Kind { Text, Value, Section, Inverted, Subreport, Count, Sum };
  Kind kind = Text;
  QString text;  // literal text, or the name
  QString format;
  std::vector<std::unique_ptr<Node>> children;
};

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isNumeric(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

std::optional<double> toNumber(const QVariant& v) {
  if (isNumeric(v)) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  if (ok) return d;
  return std::nullopt;
}

// "0", "0.00", "#,##0.00": only #, 0, comma and one point.
bool isNumberPattern(const QString& f) {
  // The pattern needs at least one 0 or #. A lone "," or a pattern with two points is rejected.
  if (f.isEmpty() || f.count(QLatin1Char('.')) > 1) return false;
  bool digit = false;
  for (QChar c : f) {
    if (c == '0' || c == '#') digit = true;
    else if (c != ',' && c != '.') return false;
  }
  return digit;
}

// The number of decimals is the count of characters after the point: "#,##0.00" gives 2. With that
// pattern, 1234567.891 rounds to "1234567.89". Commas then go in from the right at positions 4 and
// 1, giving "1,234,567.89". The minus sign is removed first, so a comma never follows it.
QString formatNumber(double d, const QString& pattern) {
  const int point = pattern.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
  QString s = QString::number(conv::roundHalfUp(d, decimals), 'f', decimals);
  if (!pattern.contains(QLatin1Char(','))) return s;
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative) s.remove(0, 1);
  int end = s.indexOf(QLatin1Char('.'));
  if (end < 0) end = int(s.size());
  for (int i = end - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(','));
  return negative ? QLatin1Char('-') + s : s;
}

// A date becomes midnight on that day. Numeric values are refused, so that a number is never read
// as a date. Text goes through conv::parseDateTime.
std::optional<QDateTime> toDateTime(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (isNumeric(v)) return std::nullopt;
  const QDateTime dt = conv::parseDateTime(v.toString().trimmed());
  if (dt.isValid()) return dt;
  return std::nullopt;
}

// A missing or null value is false and a bool is its own value. A number is true when non-zero,
// and anything else is true when its displayed text is not blank.
bool truthy(const std::optional<QVariant>& v) {
  if (!v || isNull(*v)) return false;
  if (v->typeId() == QMetaType::Bool) return v->toBool();
  if (isNumeric(*v)) return v->toDouble() != 0;
  return !displayText(*v).trimmed().isEmpty();
}

// The scope of one row of a repeated section: the row's columns first, then the outer scope.
class RowScope : public Scope {
 public:
  RowScope(const Scope& outer, const QString& table, const db::Recordset& rows, int row)
      : outer_(outer), table_(table), rows_(rows), row_(row) {}

  // An unqualified name looks in the row's columns. "table.column" looks there only when the
  // prefix matches this section's table, compared case-insensitively. Any name not found falls
  // through to the outer scope.
  std::optional<QVariant> value(const QString& name) const override {
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
      const int col = rows_.indexOf(name);
      if (col >= 0) return rows_.at(row_, col);
    } else if (name.left(dot).compare(table_, Qt::CaseInsensitive) == 0) {
      const int col = rows_.indexOf(name.mid(dot + 1));
      if (col >= 0) return rows_.at(row_, col);
    }
    return outer_.value(name);
  }
  const db::Recordset* table(const QString& name) const override { return outer_.table(name); }
  std::optional<QString> subreport(const QString& name) const override { return outer_.subreport(name); }

 private:
  // All members are references: a RowScope lives only for one expandNodes call over the node that
  // owns the name and the recordset.
  const Scope& outer_;
  const QString& table_;
  const db::Recordset& rows_;
  int row_;
};

using Nodes = std::vector<std::unique_ptr<Expander::Node>>;

void expandNodes(const Nodes& nodes, const Scope& scope, QString& out);

void expandNode(const Expander::Node& n, const Scope& scope, QString& out) {
  using N = Expander::Node;
  switch (n.kind) {
    case N::Text:
      out += n.text;
      break;
    case N::Value:
      // A name the scope does not know writes nothing. A known null value writes the empty text
      // that formatValue gives.
      if (auto v = scope.value(n.text)) out += htmlEscape(formatValue(*v, n.format));
      break;
    case N::Subreport:
      if (auto html = scope.subreport(n.text)) out += *html;
      break;
    case N::Count:
      // An unknown table writes nothing, while a known empty one writes 0.
      if (const db::Recordset* rs = scope.table(n.text)) out += QString::number(rs->recordCount());
      break;
    case N::Sum: {
      // dot > 0 requires a table name before the dot. Cells that do not read as numbers add 0, so
      // "Items.Price" over the prices 2, "x" and 3.5 totals 5.5.
      const int dot = n.text.indexOf(QLatin1Char('.'));
      const db::Recordset* rs = dot > 0 ? scope.table(n.text.left(dot)) : nullptr;
      if (!rs) break;
      const int col = rs->indexOf(n.text.mid(dot + 1));
      if (col < 0) break;
      double total = 0;
      for (int r = 0; r < rs->recordCount(); ++r) total += toNumber(rs->at(r, col)).value_or(0.0);
      out += htmlEscape(formatValue(total, n.format));
      break;
    }
    case N::Section:
    case N::Inverted: {
      // A name that is a table makes a section repeat once per row, and an empty table shows
      // nothing. Any other name shows the children once, in the same scope, when its value is
      // truthy. An inverted section shows its children only when the table is empty or the value
      // is falsy.
      const db::Recordset* rs = scope.table(n.text);
      const bool has = rs ? rs->recordCount() > 0 : truthy(scope.value(n.text));
      if (n.kind == N::Inverted) {
        if (!has) expandNodes(n.children, scope, out);
      } else if (rs) {
        for (int r = 0; r < rs->recordCount(); ++r) expandNodes(n.children, RowScope(scope, n.text, *rs, r), out);
      } else if (has) {
        expandNodes(n.children, scope, out);
      }
      break;
    }
  }
}

void expandNodes(const Nodes& nodes, const Scope& scope, QString& out) {
  for (const auto& n : nodes) expandNode(*n, scope, out);
}

// Checks the names of every non-text node, including section, count and subreport names,
// case-insensitively and at any depth.
bool mentionsIn(const Nodes& nodes, const QString& name) {
  for (const auto& n : nodes) {
    if (n->kind != Expander::Node::Text && n->text.compare(name, Qt::CaseInsensitive) == 0) return true;
    if (mentionsIn(n->children, name)) return true;
  }
  return false;
}

// Counts the newlines before pos to give a 1-based line number for error messages.
int lineOf(const QString& text, qsizetype pos) { return int(text.left(pos).count(QLatin1Char('\n'))) + 1; }

}  // namespace

// A CR LF pair becomes a single <br/>, and a lone CR or LF becomes one each.
QString htmlEscape(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      case '\'': out += QLatin1String("&#39;"); break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += QLatin1String("<br/>");
        break;
      case '\n': out += QLatin1String("<br/>"); break;
      default: out += c;
    }
  }
  return out;
}

QString displayText(const QVariant& value) {
  // A number as stored: a quantity of 1.5 prints 1.5, one of 2 prints 2.
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
    return conv::plainNumber(value.toDouble());
  return db::valueText(value);
}

// The order of checks matters. An empty format shows the value as stored, then null gives empty
// text. Next come the keywords upper, lower and trim, in any case, then number patterns. Any other
// format is read as a C-locale date format. A value that does not convert falls back to its plain
// text, so "0.00" applied to "abc" prints abc.
QString formatValue(const QVariant& value, const QString& format) {
  const QString f = format.trimmed();
  if (f.isEmpty()) return displayText(value);
  if (isNull(value)) return {};
  const QString lower = f.toLower();
  if (lower == QLatin1String("upper")) return displayText(value).toUpper();
  if (lower == QLatin1String("lower")) return displayText(value).toLower();
  if (lower == QLatin1String("trim")) return displayText(value).trimmed();
  if (isNumberPattern(f)) {
    const auto d = toNumber(value);
    return d ? formatNumber(*d, f) : displayText(value);
  }
  const auto dt = toDateTime(value);
  return dt ? QLocale::c().toString(*dt, f) : displayText(value);
}

Expander::Expander() = default;
Expander::~Expander() = default;
Expander::Expander(Expander&&) noexcept = default;
Expander& Expander::operator=(Expander&&) noexcept = default;

// The first character of a tag decides its kind. "!" is a comment and is dropped, "/" closes the
// innermost section, whose name must match, "#" and "^" open a section, and ">" names a subreport.
// Anything else is a value, with an optional |format and a count: or sum: prefix. Text between
// tags merges into the preceding text node.
Expander Expander::parse(const QString& text) {
  Expander e;
  struct Open {
    Node* node;
    qsizetype pos;
  };
  std::vector<Open> stack;
  auto current = [&]() -> Nodes& { return stack.empty() ? e.nodes_ : stack.back().node->children; };
  auto addText = [&](const QString& t) {
    if (t.isEmpty()) return;
    Nodes& nodes = current();
    if (!nodes.empty() && nodes.back()->kind == Node::Text) {
      nodes.back()->text += t;
      return;
    }
    auto n = std::make_unique<Node>();
    n->text = t;
    nodes.push_back(std::move(n));
  };

  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype open = text.indexOf(QLatin1String("{{"), pos);
    if (open < 0) {
      addText(text.mid(pos));
      break;
    }
    addText(text.mid(pos, open - pos));
    const qsizetype close = text.indexOf(QLatin1String("}}"), open + 2);
    if (close < 0)
      throw ReportError(QStringLiteral("The placeholder on line %1 of the layout is not closed with }}.").arg(lineOf(text, open)));
    // pos moves past the closing braces before any branch continues, so every path resumes after
    // this tag.
    const QString tag = text.mid(open + 2, close - open - 2).trimmed();
    pos = close + 2;
    if (tag.isEmpty()) throw ReportError(QStringLiteral("An empty placeholder on line %1 of the layout.").arg(lineOf(text, open)));

    const QChar lead = tag[0];
    const QString rest = tag.mid(1).trimmed();
    auto n = std::make_unique<Node>();
    if (lead == '!') continue;
    if (lead == '/') {
      if (stack.empty() || stack.back().node->text.compare(rest, Qt::CaseInsensitive) != 0)
        throw ReportError(QStringLiteral("{{/%1}} on line %2 of the layout closes no open section.").arg(rest).arg(lineOf(text, open)));
      stack.pop_back();
      continue;
    }
    if (lead == '#' || lead == '^') {
      n->kind = lead == '#' ? Node::Section : Node::Inverted;
      n->text = rest;
      Node* raw = n.get();
      current().push_back(std::move(n));
      stack.push_back({raw, open});
      continue;
    }
    if (lead == '>') {
      n->kind = Node::Subreport;
      n->text = rest;
      current().push_back(std::move(n));
      continue;
    }
    // The split is at the first bar, so "{{ sum: Items.Price | 0.00 }}" gives a Sum of
    // "Items.Price" with the format "0.00".
    QString expr = tag;
    const qsizetype bar = expr.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
      n->format = expr.mid(bar + 1).trimmed();
      expr = expr.left(bar).trimmed();
    }
    n->kind = Node::Value;
    if (expr.startsWith(QLatin1String("count:"), Qt::CaseInsensitive)) {
      n->kind = Node::Count;
      expr = expr.mid(6).trimmed();
    } else if (expr.startsWith(QLatin1String("sum:"), Qt::CaseInsensitive)) {
      n->kind = Node::Sum;
      expr = expr.mid(4).trimmed();
    }
    n->text = expr;
    current().push_back(std::move(n));
  }
  // Only the innermost section still open is reported, with the line it was opened on.
  if (!stack.empty())
    throw ReportError(QStringLiteral("The section {{#%1}} opened on line %2 of the layout is not closed.")
                          .arg(stack.back().node->text)
                          .arg(lineOf(text, stack.back().pos)));
  return e;
}

QString Expander::expand(const Scope& scope) const {
  QString out;
  expandNodes(nodes_, scope, out);
  return out;
}

// True when the layout was empty or held only comments, since addText never stores empty text.
bool Expander::empty() const { return nodes_.empty(); }

bool Expander::mentions(const QString& name) const { return mentionsIn(nodes_, name); }

}  // namespace report
