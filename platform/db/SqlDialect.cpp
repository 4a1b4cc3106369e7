/*
 * Rewrites server-dialect SQL into SQLite form, and splits scripts and CREATE TABLE statements
 * into their parts. translateSql first swaps quoted literals for numbered markers. It then runs
 * regex rewrites and the convert and TOP rewriters on the masked text, and finally puts the
 * literals back. splitStatements walks a script one character at a time, tracking quotes, comments
 * and the BEGIN/END depth of trigger bodies. createdTable and declaredColumns read the table name
 * and the top-level column list of a CREATE TABLE statement.
 */
#include "platform/db/SqlDialect.h"

#include <QRegularExpression>
#include <cstring>

namespace db {
namespace {

// Replaces quoted literals by markers so that the rewriting rules never touch them.
struct Masked {
  QString code;
  QStringList literals;
};

// A literal runs to its matching quote, and a doubled quote inside it does not end it. With no
// closing quote, j reaches n and the rest of the text becomes the literal. Example: a='it''s'
// gives code a=\x010\x02 and literals ["'it''s'"].
Masked mask(const QString& text) {
  Masked m;
  m.code.reserve(text.size());
  const int n = text.size();
  for (int i = 0; i < n;) {
    const QChar c = text[i];
    if (c == '\'' || c == '"') {
      int j = i + 1;
      while (j < n) {
        if (text[j] == c) {
          if (j + 1 < n && text[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      m.literals.append(text.mid(i, j - i + 1));
      // The marker holds the literal's index in `literals`, between \x01 and \x02, so digits in
      // the code beside it cannot join the number.
      m.code += QChar(0x1) + QString::number(m.literals.size() - 1) + QChar(0x2);
      i = j + 1;
    } else {
      m.code += c;
      ++i;
    }
  }
  return m;
}

QString unmask(const QString& code, const QStringList& literals) {
  static const QRegularExpression re(QStringLiteral("\\x01(\\d+)\\x02"));
  QString out;
  out.reserve(code.size());
  int last = 0;
  auto it = re.globalMatch(code);
  while (it.hasNext()) {
    auto m = it.next();
    out += code.mid(last, m.capturedStart() - last);
    // QStringList::value gives an empty string for an index that is out of range.
    out += literals.value(m.captured(1).toInt());
    last = m.capturedEnd();
  }
  out += code.mid(last);
  return out;
}

// Index of the parenthesis that closes the one opened just before `from`, or -1.
int closingParen(const QString& s, int from) {
  // Depth starts at 1 because the opening parenthesis lies before `from`.
  int depth = 1;
  for (int i = from; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')' && --depth == 0) return i;
  }
  return -1;
}

// Splits the arguments of a call at top-level commas.
QStringList splitArgs(const QString& s) {
  QStringList out;
  int depth = 0, last = 0;
  // Only parentheses count toward depth; commas inside quotes are already hidden by the markers.
  // Example: "varchar(10), x, 101" gives ["varchar(10)", " x", " 101"].
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    else if (s[i] == ')') --depth;
    else if (s[i] == ',' && depth == 0) {
      out << s.mid(last, i - last);
      last = i + 1;
    }
  }
  out << s.mid(last);
  return out;
}

// Example: convert(varchar(10), d, 103) becomes mssql_convert(d, 103), and a missing style becomes
// 0. The search resumes after the replacement text.
QString rewriteConvert(QString s) {
  static const QRegularExpression re(QStringLiteral("\\bconvert\\s*\\("),
                                     QRegularExpression::CaseInsensitiveOption);
  int from = 0;
  for (;;) {
    auto m = re.match(s, from);
    if (!m.hasMatch()) break;
    const int open = m.capturedEnd();
    const int close = closingParen(s, open);
    // An unbalanced parenthesis stops all further convert rewriting.
    if (close < 0) break;
    QStringList args = splitArgs(s.mid(open, close - open));
    QString repl;
    const QString type = args.value(0).trimmed().toLower();
    if (args.size() >= 2 && type.startsWith(QLatin1String("varchar"))) {
      const QString style = args.size() >= 3 ? args[2].trimmed() : QStringLiteral("0");
      repl = QStringLiteral("mssql_convert(%1, %2)").arg(args[1].trimmed(), style);
    } else if (args.size() >= 2 && (type == QLatin1String("datetime") || type == QLatin1String("date"))) {
      repl = QStringLiteral("mssql_todate(%1)").arg(args[1].trimmed());
    } else if (args.size() >= 2 && (type == QLatin1String("int") || type == QLatin1String("integer"))) {
      repl = QStringLiteral("CAST(%1 AS INTEGER)").arg(args[1].trimmed());
    } else if (args.size() >= 2 && (type.startsWith(QLatin1String("money")) || type.startsWith(QLatin1String("float")) ||
                                    type.startsWith(QLatin1String("decimal")) || type.startsWith(QLatin1String("numeric")))) {
      repl = QStringLiteral("CAST(%1 AS REAL)").arg(args[1].trimmed());
    } else {
      // For an unknown type the call stays as written, and the search goes on inside its
      // parentheses.
      from = open;
      continue;
    }
    s.replace(m.capturedStart(), close + 1 - m.capturedStart(), repl);
    from = m.capturedStart() + repl.size();
  }
  return s;
}

// Only the first SELECT TOP is rewritten. Example: "SELECT TOP 5 a FROM t;" becomes "SELECT a FROM
// t;", then "SELECT a FROM t LIMIT 5;".
QString rewriteTop(QString s) {
  static const QRegularExpression re(QStringLiteral("\\b(SELECT)(\\s+DISTINCT)?\\s+TOP\\s+(\\d+)\\s+"),
                                     QRegularExpression::CaseInsensitiveOption);
  auto m = re.match(s);
  if (!m.hasMatch()) return s;
  const QString n = m.captured(3);
  // captured(2) keeps a DISTINCT that stood before TOP.
  s.replace(m.capturedStart(), m.capturedLength(), m.captured(1) + m.captured(2) + QStringLiteral(" "));
  // The limit goes at the end of the statement, before a closing semicolon.
  int end = s.size();
  while (end > 0 && (s[end - 1].isSpace() || s[end - 1] == ';')) --end;
  s.insert(end, QStringLiteral(" LIMIT ") + n);
  return s;
}

}  // namespace

QString translateSql(const QString& text) {
  Masked m = mask(text);
  QString s = m.code;

  static const QRegularExpression fnRe(QStringLiteral("\\b\\w+\\.(?:dbo)?\\.(fn_\\w+)\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption);
  // This must run before dboRe. Otherwise DB.dbo.fn_x( would become DB.fn_x( and no longer match.
  // The optional dbo means DB..fn_x( is also reduced to fn_x(.
  s.replace(fnRe, QStringLiteral("\\1("));
  static const QRegularExpression dboRe(QStringLiteral("\\b(\\w+)\\.dbo\\.(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  s.replace(dboRe, QStringLiteral("\\1.\\2"));
  static const QRegularExpression dotdotRe(QStringLiteral("\\b(\\w+)\\.\\.(\\w+)"));
  s.replace(dotdotRe, QStringLiteral("\\1.\\2"));

  // With no multiline option, ^ matches only at the start of the text. The lookahead leaves an
  // existing DELETE FROM unchanged.
  static const QRegularExpression delRe(QStringLiteral("^(\\s*)DELETE\\s+(?!FROM\\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
  s.replace(delRe, QStringLiteral("\\1DELETE FROM "));

  static const QRegularExpression isnullRe(QStringLiteral("\\bisnull\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
  s.replace(isnullRe, QStringLiteral("ifnull("));
  static const QRegularExpression lenRe(QStringLiteral("\\blen\\s*\\("),
                                        QRegularExpression::CaseInsensitiveOption);
  s.replace(lenRe, QStringLiteral("length("));

  // Literals passed to convert are still markers at this point, and unmask restores them inside
  // the new call.
  s = rewriteConvert(s);
  s = rewriteTop(s);
  return unmask(s, m.literals);
}

QStringList splitStatements(const QString& script) {
  QStringList out;
  QString cur;
  const int n = script.size();
  int blockDepth = 0;  // BEGIN ... END of a trigger body
  auto flush = [&] {
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    cur.clear();
  };
  auto wordAt = [&](int i, const char* w) {
    const int len = int(strlen(w));
    if (i > 0 && (script[i - 1].isLetterOrNumber() || script[i - 1] == '_')) return false;
    if (script.mid(i, len).compare(QLatin1String(w), Qt::CaseInsensitive) != 0) return false;
    return i + len >= n || !(script[i + len].isLetterOrNumber() || script[i + len] == '_');
  };
  bool inTrigger = false;
  for (int i = 0; i < n;) {
    const QChar c = script[i];
    // A line comment becomes a newline. The loop stops at the '\n' without consuming it, so the
    // next pass copies it as well.
    if (c == '-' && i + 1 < n && script[i + 1] == '-') {
      while (i < n && script[i] != '\n') ++i;
      cur += '\n';
      continue;
    }
    if (c == '/' && i + 1 < n && script[i + 1] == '*') {
      const int e = script.indexOf(QStringLiteral("*/"), i + 2);
      // An unterminated block comment swallows the rest of the script. The space keeps the tokens
      // on either side apart.
      i = e < 0 ? n : e + 2;
      cur += ' ';
      continue;
    }
    if (c == '\'' || c == '"') {
      int j = i + 1;
      while (j < n) {
        if (script[j] == c) {
          if (j + 1 < n && script[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      cur += script.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    // wordAt needs non-word characters on both sides, so a name such as TRIGGER_LOG does not
    // count.
    if (wordAt(i, "TRIGGER")) inTrigger = true;
    // CASE is counted inside a trigger block because it also closes with END. Example: in "BEGIN
    // ... CASE WHEN b THEN 1 END; END;", depth goes 1, 2, 1; the inner ';' is kept, and the split
    // comes only after the final END.
    if (inTrigger && (wordAt(i, "BEGIN") || (blockDepth > 0 && wordAt(i, "CASE")))) ++blockDepth;
    if (inTrigger && blockDepth > 0 && wordAt(i, "END")) {
      --blockDepth;
      if (blockDepth == 0) inTrigger = false;
    }
    // The splitting semicolon itself is dropped from the statement.
    if (c == ';' && blockDepth == 0) {
      flush();
      ++i;
      continue;
    }
    cur += c;
    ++i;
  }
  flush();
  return out;
}

QString createdTable(const QString& statement) {
  // Example: "CREATE TABLE IF NOT EXISTS main.[Orders] (" gives Orders. The schema prefix and the
  // opening quote or bracket are skipped.
  static const QRegularExpression re(
      QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(?:\\w+\\.)?[\"\\[`]?(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(statement);
  return m.hasMatch() ? m.captured(1) : QString();
}

QList<ColumnDeclaration> declaredColumns(const QString& createTable) {
  QList<ColumnDeclaration> out;
  if (createdTable(createTable).isEmpty()) return out;
  // The column list starts at the first '(' of the statement.
  const int open = int(createTable.indexOf(QLatin1Char('(')));
  if (open < 0) return out;
  // The parts of the list at its top level, quotes and brackets respected.
  QStringList parts;
  QString cur;
  int depth = 0;
  for (int i = open + 1; i < createTable.size(); ++i) {
    const QChar c = createTable[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      // Bracketed names end at ']' with no doubling; quote characters may be doubled.
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      for (; j < createTable.size(); ++j) {
        if (createTable[j] != close) continue;
        // A doubled quote stands for itself.
        if (close != QLatin1Char(']') && j + 1 < createTable.size() && createTable[j + 1] == close) {
          ++j;
          continue;
        }
        break;
      }
      cur += createTable.mid(i, j - i + 1);
      i = j;
      continue;
    }
    if (c == QLatin1Char('(')) ++depth;
    // The post-decrement means only a ')' at depth 0 ends the list. Parts are only collected up to
    // that point.
    if (c == QLatin1Char(')') && depth-- == 0) {
      parts << cur;
      break;
    }
    if (c == QLatin1Char(',') && depth == 0) {
      parts << cur;
      cur.clear();
      continue;
    }
    cur += c;
  }
  static const QRegularExpression constraint(QStringLiteral("^(CONSTRAINT|PRIMARY|UNIQUE|CHECK|FOREIGN)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  // Example: for "a REAL CHECK (a >= 0), b TEXT, PRIMARY KEY (a)" the parts give columns a and b.
  // The PRIMARY KEY part is skipped as a constraint.
  static const QRegularExpression name(QStringLiteral("^(?:\"((?:[^\"]|\"\")*)\"|\\[([^\\]]*)\\]|`([^`]*)`|(\\w+))"));
  for (QString part : parts) {
    part = part.trimmed();
    if (part.isEmpty() || constraint.match(part).hasMatch()) continue;
    const auto m = name.match(part);
    if (!m.hasMatch()) continue;
    // Only one alternative matches, so the first non-empty group is the name. A double-quoted "My
    // ""X""" becomes My "X".
    QString n = m.captured(4);
    if (n.isEmpty()) n = m.captured(3);
    if (n.isEmpty()) n = m.captured(2);
    if (n.isEmpty()) n = m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    out.append({n, part});
  }
  return out;
}

}  // namespace db
