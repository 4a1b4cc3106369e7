/*
 * Checks that a layout parsed by Expander::parse expands against a scope into text. Plain values
 * are HTML-escaped and formatted by the pattern after a bar. Sections repeat over table rows or
 * test whether a value is set, count: and sum: total a table, and subreports go in unchanged.
 * FakeScope answers every lookup from three maps that sample() fills, and each table-driven test
 * runs all its layouts against that one scope. Broken layouts must throw ReportError naming where
 * they fail, and mentions() must find a name anywhere in a layout.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "platform/db/Recordset.h"
#include "platform/report/Expander.h"
#include "platform/report/ReportError.h"

using report::Expander;

namespace {

// A scope of plain values, tables and finished subreports.
class FakeScope : public report::Scope {
 public:
  // Looked up without regard to case; the first key in map order that matches wins.
  QMap<QString, QVariant> values;
  QMap<QString, db::Recordset> tables;
  QMap<QString, QString> subreports;

  // A plain value comes first; failing that, Table.Column gives that column in the first row, so
  // Lines.Item yields OB US. A name with no dot, a leading dot, an empty table or an unknown
  // column gives no value.
  std::optional<QVariant> value(const QString& name) const override {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
      if (const db::Recordset* rs = table(name.left(dot)); rs && !rs->isEmpty() && rs->indexOf(name.mid(dot + 1)) >= 0)
        return rs->at(0, rs->indexOf(name.mid(dot + 1)));
    return std::nullopt;
  }
  // Returns a pointer into the map, so it stays valid only while tables is not changed.
  const db::Recordset* table(const QString& name) const override {
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0) return &it.value();
    return nullptr;
  }
  // Unlike values and tables, subreport names must match exactly, case included.
  std::optional<QString> subreport(const QString& name) const override {
    if (subreports.contains(name)) return subreports.value(name);
    return std::nullopt;
  }
};

// Name holds every character HTML escaping must handle. TypedDate is a date kept as text, while
// RealDate is a QDate. Template holds braces that must not be expanded a second time. Item shares
// its name with a column of Lines, so the tests can see which one wins.
FakeScope sample() {
  FakeScope s;
  s.values = {{QStringLiteral("Name"), QStringLiteral("DELA CRUZ & SONS <JR> O'NEIL \"X\"")},
              {QStringLiteral("Amount"), 1234567.891},
              {QStringLiteral("Negative"), -1234.5},
              {QStringLiteral("Half"), QStringLiteral("2.5")},
              {QStringLiteral("Word"), QStringLiteral("abc")},
              {QStringLiteral("TypedDate"), QStringLiteral("03/05/2011")},
              {QStringLiteral("RealDate"), QDate(2011, 3, 5)},
              {QStringLiteral("Remarks"), QStringLiteral("first line\nsecond line")},
              {QStringLiteral("Empty"), QString()},
              {QStringLiteral("Zero"), 0},
              {QStringLiteral("Quantity"), 1.25},
              {QStringLiteral("Whole"), 2.0},
              {QStringLiteral("Count"), qint64(3)},
              {QStringLiteral("Item"), QStringLiteral("PARAMETER ITEM")},
              {QStringLiteral("Template"), QStringLiteral("{{Name}}")}};
  // The third row has a null Price and Qty, which print as empty inside a section.
  s.tables[QStringLiteral("Lines")] =
      db::Recordset({QStringLiteral("LineNo"), QStringLiteral("Item"), QStringLiteral("Price"), QStringLiteral("Qty")},
                    {{1, QStringLiteral("OB US"), 1500.0, 0.1},
                     {2, QStringLiteral("A&B"), 250.25, 0.2},
                     {3, QStringLiteral("FILM"), QVariant(), QVariant()}});
  // None has a column but no rows, so it drives the empty-section, count and sum cases.
  s.tables[QStringLiteral("None")] = db::Recordset({QStringLiteral("Item")}, {});
  // The raw ampersand and the braces show that this text is inserted without escaping or
  // expansion.
  s.subreports[QStringLiteral("Bill")] = QStringLiteral("<p>bill {{Name}} & co</p>");
  return s;
}

// A layout and either its full expected expansion or, in the error test, text the error message
// must contain.
struct Case {
  const char* layout;
  const char* expected;
};

TEST(Expander, ValuesFormatsAndEscaping) {
  const Case cases[] = {
      {"[{{Name}}]", "[DELA CRUZ &amp; SONS &lt;JR&gt; O&#39;NEIL &quot;X&quot;]"},
      {"[{{ name }}]", "[DELA CRUZ &amp; SONS &lt;JR&gt; O&#39;NEIL &quot;X&quot;]"},
      {"[{{Missing}}]", "[]"},
      {"[{{Amount|0.00}}]", "[1234567.89]"},
      {"[{{Amount|#,##0.00}}]", "[1,234,567.89]"},
      {"[{{Negative|#,##0.00}}]", "[-1,234.50]"},
      {"[{{Half|0}}]", "[3]"},
      {"[{{Quantity}}] [{{Whole}}] [{{Count}}]", "[1.25] [2] [3]"},
      {"[{{Word|0.00}}]", "[abc]"},
      {"[{{Empty|0.00}}]", "[]"},
      {"[{{TypedDate}}]", "[03/05/2011]"},
      {"[{{TypedDate|MMMM dd, yyyy}}]", "[March 05, 2011]"},
      {"[{{RealDate}}]", "[03/05/2011]"},
      {"[{{RealDate|yyyy-MM-dd}}]", "[2011-03-05]"},
      {"[{{Word|MM/dd/yyyy}}]", "[abc]"},
      {"[{{Word|upper}}]", "[ABC]"},
      {"[{{Remarks}}]", "[first line<br/>second line]"},
      {"[{{Template}}]", "[{{Name}}]"},
      {"[{{!a comment}}]", "[]"},
  };
  const FakeScope scope = sample();
  // Streaming the layout into the failure message shows which case broke.
  for (const Case& c : cases)
    EXPECT_EQ(Expander::parse(QString::fromUtf8(c.layout)).expand(scope), QString::fromUtf8(c.expected)) << c.layout;
}

// Inside a section a row's columns hide values of the same name. A ^ section shows only when its
// table has no rows or its value is empty, zero or missing. A sum over an empty table still takes
// its pattern, giving 0.00.
TEST(Expander, SectionsTotalsAndSubreports) {
  const Case cases[] = {
      {"{{#Lines}}({{LineNo}} {{Item}} {{Price|0.00}}){{/Lines}}", "(1 OB US 1500.00)(2 A&amp;B 250.25)(3 FILM )"},
      // A column of the row hides a parameter of the same name; outside the section the
      // parameter shows, and Table.Column gives the first row.
      {"{{#Lines}}{{Item}},{{/Lines}} {{Item}} {{Lines.Item}}", "OB US,A&amp;B,FILM, PARAMETER ITEM OB US"},
      {"{{#Lines}}{{Lines.LineNo}}{{Word|upper}}{{/Lines}}", "1ABC2ABC3ABC"},
      {"{{^Lines}}none{{/Lines}}{{^None}}none{{/None}}{{#None}}rows{{/None}}", "none"},
      {"[{{count:Lines}}] [{{count:None}}] [{{sum:Lines.Price|#,##0.00}}] [{{sum:None.Item|0.00}}]",
       "[3] [0] [1,750.25] [0.00]"},
      // Quantities add up as they were stored, not as the doubles' arithmetic leaves them.
      {"{{#Lines}}[{{Qty}}]{{/Lines}} {{sum:Lines.Qty}}", "[0.1][0.2][] 0.3"},
      {"{{#Word}}yes{{/Word}}{{#Empty}}no{{/Empty}}{{^Empty}}empty{{/Empty}}{{#Zero}}no{{/Zero}}{{#Missing}}no{{/Missing}}",
       "yesempty"},
      // A subreport is inserted as it was finished: its text is not expanded again here.
      {"<div>{{>Bill}}</div>{{>Nothing}}", "<div><p>bill {{Name}} & co</p></div>"},
  };
  const FakeScope scope = sample();
  for (const Case& c : cases)
    EXPECT_EQ(Expander::parse(QString::fromUtf8(c.layout)).expand(scope), QString::fromUtf8(c.expected)) << c.layout;
}

// parse alone must throw; reaching ADD_FAILURE means the broken layout was accepted.
TEST(Expander, BrokenLayoutsNameTheLine) {
  const Case cases[] = {
      {"<p>\n{{Name</p>", "line 2"},
      {"{{#Lines}}\n\n<p>", "{{#Lines}} opened on line 1"},
      {"{{#Lines}}{{/None}}", "{{/None}}"},
      {"x\n{{}}", "line 2"},
  };
  for (const Case& c : cases) {
    try {
      Expander::parse(QString::fromUtf8(c.layout));
      ADD_FAILURE() << "no error for " << c.layout;
    } catch (const report::ReportError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.message().toStdString();
    }
  }
}

// A match ignores case and the spaces inside the braces, and it is found inside a section. Pages2
// does not count as a mention of Pages.
TEST(Expander, MentionsFindsPageNumbersInSections) {
  EXPECT_TRUE(Expander::parse(QStringLiteral("{{#X}}{{ page }}{{/X}}")).mentions(QStringLiteral("Page")));
  EXPECT_FALSE(Expander::parse(QStringLiteral("Page {{Pages2}}")).mentions(QStringLiteral("Pages")));
}

}  // namespace
