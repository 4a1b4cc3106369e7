#pragma once
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Recordset;
}

namespace report {

// What the placeholders of a layout can see while it is expanded.
class Scope {
 public:
  virtual ~Scope() = default;
  // The value of a name ("Amount", "@StartDate", "Slip.RefNum", "Document.Title");
  // nothing when the name is unknown.
  virtual std::optional<QVariant> value(const QString& name) const = 0;
  // The rows of a table, or nullptr when `name` is no table.
  virtual const db::Recordset* table(const QString& name) const = 0;
  // The finished HTML of a subreport, or nothing when there is none of that name.
  virtual std::optional<QString> subreport(const QString& name) const = 0;
};

// HTML-escapes a value's text: & < > " ' become entities and a line break becomes <br/>.
QString htmlEscape(const QString& text);

// A value as it shows without a format: empty for NULL, dates as MM/dd/yyyy, a number as
// stored (conv::plainNumber: 2, 1.5, 1.25).
QString displayText(const QVariant& value);

// A value through a placeholder format (see Report/README.md): a number pattern
// ("0.00", "#,##0.00", "0"), "upper", "lower", "trim", or a date/time pattern
// ("MM/dd/yyyy", "MMMM dd, yyyy", "hh:mm AP"). A value that does not fit the format
// (text that is no number or no date) shows as it is.
QString formatValue(const QVariant& value, const QString& format);

// A parsed layout: literal HTML with {{placeholders}}. Parse once, expand many times.
//   {{Name}} {{Name|format}}        a value, HTML-escaped
//   {{Table.Column}}                the column of the current row of Table (inside its
//                                   section) or else of its first row
//   {{#Table}}...{{/Table}}         repeated for each row of Table
//   {{^Table}}...{{/Table}}         shown when Table has no rows
//   {{#Name}}...{{/Name}}           shown when the value is not empty (inverted: when empty)
//   {{>Subreport}}                  the subreport's own finished HTML
//   {{count:Table}}                 the number of rows
//   {{sum:Table.Column|format}}     the column's total
//   {{!comment}}                    nothing
class Expander {
 public:
  Expander();
  ~Expander();
  Expander(Expander&&) noexcept;
  Expander& operator=(Expander&&) noexcept;

  // Throws ReportError on an unclosed placeholder or section, naming the place.
  static Expander parse(const QString& text);
  QString expand(const Scope& scope) const;
  bool empty() const;
  // True when some placeholder names `name` (case-insensitive); used for page numbers.
  bool mentions(const QString& name) const;

  struct Node;

 private:
  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace report
