#include "app/SourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace sourcescan {

// Scans once from left to right; a comment or literal is consumed whole, so a // inside a string,
// a quote inside a comment and '"' are not taken for what they look like.
Source::Source(const QString& text) : code(text) {
  // An optional u8, u, U or L prefix, R, a quote, a delimiter of up to 16 characters without
  // brackets, backslash or space, then the opening bracket; the longest opening, u8R" plus 16
  // characters plus (, is 21 characters, so the 24-character window below holds it.
  static const QRegularExpression rawOpen(QStringLiteral("^(?:u8|[uUL])?R\"([^()\\\\ ]{0,16})\\("));
  int i = 0;
  const int n = int(code.size());
  // Comment characters become spaces but newlines stay, so code keeps its length and line count
  // and lineAt and the literals' offsets still match the file.
  auto blank = [&](int from, int to) {
    for (int k = from; k < to && k < n; ++k)
      if (code[k] != QLatin1Char('\n')) code[k] = QLatin1Char(' ');
  };
  while (i < n) {
    const QChar c = code[i];
    if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('/')) {
      const int e = int(code.indexOf(QLatin1Char('\n'), i));
      blank(i, e < 0 ? n : e);
      // A // comment on the last line with no newline after it is blanked to the end of the text.
      i = e < 0 ? n : e;
    } else if (c == QLatin1Char('/') && i + 1 < n && code[i + 1] == QLatin1Char('*')) {
      const int e = int(code.indexOf(QStringLiteral("*/"), i + 2));
      blank(i, e < 0 ? n : e + 2);
      i = e < 0 ? n : e + 2;
    } else if (c == QLatin1Char('\'')) {  // a character literal: '"' is no string
      int k = i + 1;
      while (k < n && code[k] != QLatin1Char('\'')) k += code[k] == QLatin1Char('\\') ? 2 : 1;
      // A backslash skips the character after it, so '\'' ends at its real closing quote;
      // character literals are skipped and never listed.
      i = k + 1;
    } else if ((c == QLatin1Char('R') || c == QLatin1Char('u') || c == QLatin1Char('U') || c == QLatin1Char('L')) &&
               (i == 0 || !(code[i - 1].isLetterOrNumber() || code[i - 1] == QLatin1Char('_'))) &&
               rawOpen.match(code.mid(i, 24)).hasMatch()) {
      // For R"x(abc)x" the delimiter is x, close is )x" and the text is abc.
      const auto m = rawOpen.match(code.mid(i, 24));
      const QString close = QStringLiteral(")") + m.captured(1) + QLatin1Char('"');
      const int from = i + int(m.capturedLength());
      const int e = int(code.indexOf(close, from));
      const int end = e < 0 ? n : e + int(close.size());
      // A raw literal's text is its body alone, without delimiter or brackets; an unclosed one
      // runs to the end of the text.
      literals.append({i, end, code.mid(from, (e < 0 ? n : e) - from)});
      i = end;
    } else if (c == QLatin1Char('"')) {
      int k = i + 1;
      // An ordinary literal also stops at a newline, so an unclosed quote spoils at most its own
      // line.
      while (k < n && code[k] != QLatin1Char('"') && code[k] != QLatin1Char('\n'))
        k += code[k] == QLatin1Char('\\') ? 2 : 1;
      // The span covers both quotes: for "ab" at position 10, start is 10, end 14 and text ab.
      literals.append({i, k + 1, code.mid(i + 1, k - i - 1)});
      i = k + 1;
    } else {
      ++i;
    }
  }
}

const QRegularExpression& qualifiedName() {
  // Captures the database and the object; \b keeps a longer word that ends in a database name from
  // matching.
  static const QRegularExpression re(
      QStringLiteral("\\b(RADIOLOGY|PATIENT_DATA|BUILD_FILE|BILLING|REPORTS|PASSWORD|LABORATORY)(?:\\.\\.|\\.dbo\\.)(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

QStringList programSources(const QString& root) {
  QStringList files;
  const QDir dir(root);
  // Only top-level folders with their own CMakeLists.txt count, and tests and bench are left out
  // even when they have one.
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (sub == QLatin1String("tests") || sub == QLatin1String("bench") ||
        !QFileInfo::exists(dir.filePath(sub + QStringLiteral("/CMakeLists.txt"))))
      continue;
    QDirIterator it(dir.filePath(sub), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  // A fixed file order decides which spelling of a name is met, and kept, first.
  files.sort();
  return files;
}

QStringList calledNames(const QString& root) {
  QStringList names;
  QSet<QString> seen;
  // Keys are upper-cased with .DBO. read as .., so Radiology.dbo.spX after RADIOLOGY..spX is
  // dropped and the earlier spelling stays.
  auto add = [&](const QString& name) {
    QString key = name.toUpper();
    key.replace(QStringLiteral(".DBO."), QStringLiteral(".."));
    if (seen.contains(key)) return;
    seen.insert(key);
    names << name;
  };
  for (const QString& file : programSources(root)) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const Source src(QString::fromUtf8(f.readAll()));
    for (const Source::Literal& l : src.literals)
      for (auto it = qualifiedName().globalMatch(l.text); it.hasNext();) add(it.next().captured(0));
  }
  // Report templates are not C++, so their location attributes are read from the raw text rather
  // than through Source.
  static const QRegularExpression location(QStringLiteral("\\blocation\\s*=\\s*\"([^\"]*)\""));
  const QDir reports(QDir(root).filePath(QStringLiteral("Report")));
  for (const QString& file : reports.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
    QFile f(reports.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto it = location.globalMatch(text); it.hasNext();) {
      const QString loc = it.next().captured(1);
      const auto m = qualifiedName().match(loc);
      // A location counts only when one qualified name covers the whole of it; one with anything
      // more around the name is left out.
      if (m.hasMatch() && m.capturedLength() == loc.size()) add(loc);
    }
  }
  // Names that differ only in case never both reach this sort, since add already dropped the later
  // one.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

}  // namespace sourcescan
