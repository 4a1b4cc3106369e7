#pragma once
// Reading the program's own sources as text: their string literals (comments left out) and
// the qualified names (`DB..name`, `DB.dbo.name`) written in them. The build lists with it
// the names the program calls, which the program checks at start-up; the catalogue test
// checks each of them against the database definitions.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <utility>

namespace sourcescan {

// A C++ text with its comments blanked (lines kept) and its string literals listed.
struct Source {
  struct Literal {
    int start = 0, end = 0;  // the quotes' span in `code`
    QString text;            // the contents, escapes as written
  };
  QString code;
  QList<Literal> literals;

  explicit Source(const QString& text);

  int lineAt(int pos) const { return int(code.left(pos).count(QLatin1Char('\n'))) + 1; }

  // The literals inside [from, to).
  QStringList literalsIn(int from, int to) const {
    QStringList out;
    for (const Literal& l : literals)
      if (l.start >= from && l.end <= to) out << l.text;
    return out;
  }
  bool inLiteral(int pos) const {
    for (const Literal& l : literals)
      if (pos >= l.start && pos < l.end) return true;
    return false;
  }

  // From an opening bracket, the top-level parts up to its closing bracket: [start, end) each.
  QList<std::pair<int, int>> arguments(int open, int* closeAt = nullptr) const {
    QList<std::pair<int, int>> parts;
    int depth = 0, start = open + 1;
    for (int k = open; k < code.size(); ++k) {
      if (inLiteral(k)) continue;
      const QChar c = code[k];
      if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
        ++depth;
      } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
        if (--depth == 0) {
          if (!code.mid(start, k - start).trimmed().isEmpty()) parts.append({start, k});
          if (closeAt) *closeAt = k;
          return parts;
        }
      } else if (c == QLatin1Char(',') && depth == 1) {
        parts.append({start, k});
        start = k + 1;
      }
    }
    return parts;
  }
};

// `DB..name` and `DB.dbo.name` of the department's databases, in any letter case.
const QRegularExpression& qualifiedName();

// The program's own source files under `root`: every folder with a build file but the tests
// and benchmarks.
QStringList programSources(const QString& root);

// The qualified names the program calls: those written in the string literals of its sources
// and the procedures and tables its report templates (Report/*.rpt) read. Each once, sorted,
// as first written.
QStringList calledNames(const QString& root);

}  // namespace sourcescan
