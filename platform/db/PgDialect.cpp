/*
 * Rewrites statements written for the embedded engine into the server's SQL by working on a flat
 * token list, not a parse tree. tokenize splits text into tokens that render joins back as
 * written, except that quoted identifiers come back in double quotes. Each rewrite pass finds its
 * pattern by stepping over significant tokens and splices in re-tokenized text with replace.
 * translate runs the passes in a fixed order and then numbers the parameters $1, $2 and so on.
 * SchemaModel, filled by addScript from CREATE TABLE scripts, supplies the tables, columns and
 * keys that the INSERT OR pass, write tracking and translateSchema look up, so scripts must be
 * added before statements that use their tables are translated.
 */
#include "platform/db/PgDialect.h"

#include <QRegularExpression>
#include <QSet>

#include "platform/db/SqlDialect.h"

namespace db::pg {
namespace {

// One lexical piece. Space covers whitespace and both comment forms, so comments survive rendering
// and the passes can skip them as insignificant.
struct Tok {
  enum Kind { Space, Word, QIdent, Str, Num, Param, Op };
  Kind k = Space;
  QString t;  // the text as written (a quoted identifier: its name without the quotes)
};
using Toks = QVector<Tok>;

// Any character above ASCII counts as part of a word, so names in other scripts stay one Word
// token.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c.unicode() > 127; }

// Never fails: an unterminated string, quoted name or block comment simply runs to the end of the
// text.
Toks tokenize(const QString& s) {
  Toks v;
  const int n = s.size();
  int i = 0;
  // Copies the source from `from` up to, but not including, `to`, so rendering every kind of token
  // but QIdent reproduces the input exactly.
  auto push = [&](Tok::Kind k, int from, int to) { v.append(Tok{k, s.mid(from, to - from)}); };
  while (i < n) {
    const QChar c = s[i];
    const int start = i;
    if (c.isSpace()) {
      while (i < n && s[i].isSpace()) ++i;
      push(Tok::Space, start, i);
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      // A line comment stops before its newline, which then starts the next Space token.
      push(Tok::Space, start, i);
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const int e = s.indexOf(QStringLiteral("*/"), i + 2);
      i = e < 0 ? n : e + 2;
      push(Tok::Space, start, i);
    } else if (c == '\'') {
      ++i;
      while (i < n) {
        if (s[i] == '\'') {
          // A doubled quote inside a literal is an escaped quote, not the end: 'it''s' is one Str
          // token.
          if (i + 1 < n && s[i + 1] == '\'') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      // qMin keeps i inside the text when the closing quote is missing; the Str token then holds
      // the rest of the text.
      i = qMin(i + 1, n);
      push(Tok::Str, start, i);
    } else if (c == '"' || c == '`' || c == '[') {
      // A bracketed name ends at the first "]" and has no escape; in a "..." or `...` name, the
      // doubled quote stands for one quote.
      const QChar close = c == '[' ? QChar(']') : c;
      QString name;
      ++i;
      while (i < n) {
        if (s[i] == close) {
          // For example, "a""b" yields the name a"b; render doubles the quote again.
          if (close != ']' && i + 1 < n && s[i + 1] == close) {
            name += close;
            i += 2;
            continue;
          }
          break;
        }
        name += s[i++];
      }
      i = qMin(i + 1, n);
      // The token holds the bare name, so render re-quotes every quoted identifier with double
      // quotes, whatever it was written with: [Order] comes out as "Order".
      v.append(Tok{Tok::QIdent, name});
    } else if ((c == '@' || c == ':' || c == '$') && i + 1 < n && isWordChar(s[i + 1]) &&
               !(c == ':' && i > 0 && s[i - 1] == ':')) {
      // @Name, :Name and $Name are parameters only when a word character follows the sign. A ":"
      // right after another ":" is left to the cast operator, so x::int never yields a parameter
      // :int.
      ++i;
      while (i < n && isWordChar(s[i])) ++i;
      push(Tok::Param, start, i);
    } else if (c == '?') {
      // A "?" may carry a number, as in ?3; the digits stay in the token so that translate can
      // read the position from them.
      ++i;
      while (i < n && s[i].isDigit()) ++i;
      push(Tok::Param, start, i);
    } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
      // A hex literal such as 0x1F runs on through every word character that follows.
      if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        while (i < n && isWordChar(s[i])) ++i;
      } else {
        while (i < n && (s[i].isDigit() || s[i] == '.')) ++i;
        // An exponent is taken only when a digit follows e, E, e+ or e-. In "1e" the "e" is left
        // for a Word token.
        if (i < n && (s[i] == 'e' || s[i] == 'E')) {
          int j = i + 1;
          if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
          if (j < n && s[j].isDigit()) {
            i = j;
            while (i < n && s[i].isDigit()) ++i;
          }
        }
      }
      push(Tok::Num, start, i);
    } else if (isWordChar(c)) {
      while (i < n && isWordChar(s[i])) ++i;
      push(Tok::Word, start, i);
    } else {
      // Only these pairs become one Op. Any other punctuation, including "(", ")", ",", "." and
      // ";", is a one-character Op, and the passes tell these apart by their text.
      static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "==", "<<", ">>", "::"};
      int len = 1;
      for (const char* t : two)
        if (s.mid(i, 2) == QLatin1String(t)) len = 2;
      i += len;
      push(Tok::Op, start, i);
    }
  }
  return v;
}

// With `to` left out it runs to the last token. When `to` is below `from` the result is empty,
// which is how callArgs gets an empty argument.
QString render(const Toks& v, int from = 0, int to = -1) {
  if (to < 0) to = v.size() - 1;
  QString out;
  for (int i = from; i <= to && i < v.size(); ++i) {
    const Tok& t = v[i];
    if (t.k == Tok::QIdent) {
      QString name = t.t;
      name.replace('"', QStringLiteral("\"\""));
      out += '"' + name + '"';
    } else {
      out += t.t;
    }
  }
  return out;
}

// Only Word tokens match, and without regard to case, so a quoted "select" is never taken for a
// keyword.
bool is(const Tok& t, const char* word) { return t.k == Tok::Word && t.t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
bool isOp(const Tok& t, const char* op) { return t.k == Tok::Op && t.t == QLatin1String(op); }

// Returns v.size() when no significant token follows; called with -1 it finds the first
// significant token.
int nextSig(const Toks& v, int i) {
  for (++i; i < v.size(); ++i)
    if (v[i].k != Tok::Space) return i;
  return v.size();
}
// Returns -1 when no significant token comes before i.
int prevSig(const Toks& v, int i) {
  for (--i; i >= 0; --i)
    if (v[i].k != Tok::Space) return i;
  return -1;
}
bool sigIs(const Toks& v, int i, const char* word) { return i >= 0 && i < v.size() && is(v[i], word); }
bool sigOp(const Toks& v, int i, const char* op) { return i >= 0 && i < v.size() && isOp(v[i], op); }

// `open` must index the "(" itself. When the parentheses do not balance it returns the last index,
// so callers stay in range.
int matchForward(const Toks& v, int open) {
  int depth = 0;
  for (int i = open; i < v.size(); ++i) {
    if (isOp(v[i], "(")) ++depth;
    else if (isOp(v[i], ")") && --depth == 0) return i;
  }
  return v.size() - 1;
}
// Returns 0 when no matching "(" is found.
int matchBack(const Toks& v, int close) {
  int depth = 0;
  for (int i = close; i >= 0; --i) {
    if (isOp(v[i], ")")) ++depth;
    else if (isOp(v[i], "(") && --depth == 0) return i;
  }
  return 0;
}

// The words that mark a clause or an operator rather than a name; a word in this set before "(" is
// not treated as a function call.
const QSet<QString>& keywords() {
  static const QSet<QString> k{
      QStringLiteral("select"), QStringLiteral("from"),   QStringLiteral("where"),    QStringLiteral("and"),
      QStringLiteral("or"),     QStringLiteral("not"),    QStringLiteral("in"),       QStringLiteral("exists"),
      QStringLiteral("on"),     QStringLiteral("as"),     QStringLiteral("case"),     QStringLiteral("when"),
      QStringLiteral("then"),   QStringLiteral("else"),   QStringLiteral("end"),      QStringLiteral("join"),
      QStringLiteral("values"), QStringLiteral("using"),  QStringLiteral("over"),     QStringLiteral("filter"),
      QStringLiteral("into"),   QStringLiteral("set"),    QStringLiteral("by"),       QStringLiteral("having"),
      QStringLiteral("union"),  QStringLiteral("all"),    QStringLiteral("distinct"), QStringLiteral("is"),
      QStringLiteral("like"),   QStringLiteral("ilike"),  QStringLiteral("glob"),     QStringLiteral("between"),
      QStringLiteral("limit"),  QStringLiteral("offset"), QStringLiteral("with"),     QStringLiteral("returning"),
      QStringLiteral("table"),  QStringLiteral("update"), QStringLiteral("insert"),   QStringLiteral("delete"),
      QStringLiteral("null"),   QStringLiteral("escape"), QStringLiteral("order"),    QStringLiteral("group"),
      QStringLiteral("except"), QStringLiteral("intersect"), QStringLiteral("collate"), QStringLiteral("default")};
  return k;
}
bool isKeyword(const Tok& t) { return t.k == Tok::Word && keywords().contains(t.t.toLower()); }

// The first token of the operand (a name, a literal, a parameter, a call or a parenthesised
// expression) that ends at `last`.
int operandStart(const Toks& v, int last) {
  // For example, in `t.name COLLATE`, `last` indexes name and the loop steps back over "." to t.
  // From the ")" of f(x) it goes to "(" and then to f. The "(" of (a+b) is the start when a
  // keyword such as AND stands before it.
  if (last < 0) return last;
  int s = last;
  if (isOp(v[last], ")")) {
    s = matchBack(v, last);
    const int p = prevSig(v, s);
    // A non-keyword name before the parenthesis makes the whole call the operand.
    if (p >= 0 && (v[p].k == Tok::Word || v[p].k == Tok::QIdent) && !isKeyword(v[p])) s = p;
    else return s;
  }
  for (;;) {
    const int dot = prevSig(v, s);
    if (dot < 0 || !isOp(v[dot], ".")) break;
    const int q = prevSig(v, dot);
    if (q < 0 || (v[q].k != Tok::Word && v[q].k != Tok::QIdent)) break;
    s = q;
  }
  return s;
}

// The last token of the operand that starts at `first`.
int operandEnd(const Toks& v, int first) {
  // A start past the end returns the last index rather than going out of range.
  if (first >= v.size()) return v.size() - 1;
  const Tok& t = v[first];
  if (isOp(t, "(")) return matchForward(v, first);
  // A leading sign belongs to the operand that follows it.
  if (isOp(t, "-") || isOp(t, "+")) return operandEnd(v, nextSig(v, first));
  // CASE ... END is matched with nesting, so an inner CASE does not end the outer one.
  if (is(t, "CASE")) {
    int depth = 0;
    for (int i = first; i < v.size(); ++i) {
      if (is(v[i], "CASE")) ++depth;
      else if (is(v[i], "END") && --depth == 0) return i;
    }
    return v.size() - 1;
  }
  int e = first;
  if (t.k == Tok::Word || t.k == Tok::QIdent) {
    for (;;) {
      const int dot = nextSig(v, e);
      if (dot >= v.size() || !isOp(v[dot], ".")) break;
      const int q = nextSig(v, dot);
      if (q >= v.size() || (v[q].k != Tok::Word && v[q].k != Tok::QIdent)) break;
      e = q;
    }
    const int p = nextSig(v, e);
    // A name followed by "(" is a call, and the call's closing parenthesis ends the operand.
    if (p < v.size() && isOp(v[p], "(")) e = matchForward(v, p);
  }
  return e;
}

// The new text is tokenized again, so its token count can differ from the span it replaces.
// Indices before `from` stay valid, while those after `to` shift, which is why most passes step
// backwards or re-read their positions.
void replace(Toks& v, int from, int to, const QString& text) {
  const Toks ins = tokenize(text);
  v.remove(from, to - from + 1);
  for (int i = 0; i < ins.size(); ++i) v.insert(from + i, ins[i]);
}

// The arguments of the call whose parenthesis opens at `open`, as texts.
QStringList callArgs(const Toks& v, int open, int close) {
  // Splits at commas outside nested parentheses. f() yields an empty list and f(a,) yields ["a",
  // ""].
  QStringList out;
  int depth = 0, last = open + 1;
  for (int i = open + 1; i < close; ++i) {
    if (isOp(v[i], "(")) ++depth;
    else if (isOp(v[i], ")")) --depth;
    else if (isOp(v[i], ",") && depth == 0) {
      out << render(v, last, i - 1).trimmed();
      last = i + 1;
    }
  }
  const QString tail = render(v, last, close - 1).trimmed();
  // The list is empty only when there is no comma and nothing between the parentheses.
  if (!tail.isEmpty() || !out.isEmpty()) out << tail;
  return out;
}

QString asText(const QString& arg) { return QStringLiteral("CAST(%1 AS text)").arg(arg); }

// The embedded engine's built-ins as the server spells them; the calls are rewritten from the
// innermost out, so an argument is already translated when its call is.
void rewriteCalls(Toks& v) {
  // The walk goes backwards, so a call nested in another's arguments, which stands later in the
  // list, is rewritten first. Because replace touches only tokens from i on, the indices still to
  // visit stay valid.
  for (int i = v.size() - 1; i >= 0; --i) {
    if (v[i].k != Tok::Word) continue;
    const int open = nextSig(v, i);
    if (open >= v.size() || !isOp(v[open], "(")) continue;
    const int before = prevSig(v, i);
    if (before >= 0 && isOp(v[before], ".")) continue;  // a qualified name is the server's own
    const QString name = v[i].t.toLower();
    const int close = matchForward(v, open);
    // Replaces everything from the function's name through its closing parenthesis.
    auto call = [&](const QString& text) { replace(v, i, close, text); };
    if (name == QLatin1String("ifnull")) {
      // Only the name changes; the arguments stay as written.
      v[i].t = QStringLiteral("coalesce");
    } else if (name == QLatin1String("instr")) {
      const QStringList a = callArgs(v, open, close);
      // Both arguments are cast to text, so a number given to instr is searched as its written
      // form.
      call(QStringLiteral("strpos(%1, %2)").arg(asText(a.value(0)), asText(a.value(1))));
    } else if (name == QLatin1String("unicode")) {
      call(QStringLiteral("ascii(%1)").arg(asText(callArgs(v, open, close).value(0))));
    } else if (name == QLatin1String("char")) {
      // The arguments are passed as written, in their order, with no cast.
      call(QStringLiteral("sonavel.chars(%1)").arg(callArgs(v, open, close).join(QStringLiteral(", "))));
    } else if (name == QLatin1String("length")) {
      call(QStringLiteral("length(%1)").arg(asText(callArgs(v, open, close).value(0))));
    } else if (name == QLatin1String("substr")) {
      QStringList a = callArgs(v, open, close);
      a[0] = asText(a.value(0));
      call(QStringLiteral("sonavel.substr(%1)").arg(a.join(QStringLiteral(", "))));
    } else if (name == QLatin1String("date") && callArgs(v, open, close).size() == 1 &&
               callArgs(v, open, close).value(0).trimmed().compare(QLatin1String("'now'"), Qt::CaseInsensitive) != 0) {
      // The day of a stored value never reads the clock: the server may keep it in an index.
      call(QStringLiteral("sonavel.day(%1)").arg(asText(callArgs(v, open, close).value(0))));
    } else if (name == QLatin1String("printf") || name == QLatin1String("strftime") || name == QLatin1String("date") ||
               name == QLatin1String("datetime") || name == QLatin1String("time")) {
      // Reached for printf, strftime, datetime, time, and for date when it has other than one
      // argument or is date('now'); each argument is cast to text and the call goes to the sonavel
      // function of the same name.
      QStringList a = callArgs(v, open, close);
      for (QString& x : a) x = asText(x);
      call(QStringLiteral("sonavel.%1(%2)").arg(name, a.join(QStringLiteral(", "))));
    } else if (name == QLatin1String("total")) {
      // The arguments stay; only the function's name changes.
      v[i].t = QStringLiteral("sonavel.total");
    } else if (name == QLatin1String("group_concat")) {
      const QStringList a = callArgs(v, open, close);
      // With no separator, "," is used.
      call(QStringLiteral("string_agg(%1, %2)")
               .arg(asText(a.value(0)), a.size() > 1 ? asText(a[1]) : QStringLiteral("','")));
    } else if (name == QLatin1String("max") || name == QLatin1String("min")) {
      const QStringList a = callArgs(v, open, close);
      // Only the forms with two or more arguments become greatest or least. With a single
      // argument, max and min are aggregates and stay as written.
      if (a.size() > 1)
        call(QStringLiteral("%1(%2)").arg(name == QLatin1String("max") ? QStringLiteral("greatest") : QStringLiteral("least"),
                                          a.join(QStringLiteral(", "))));
    } else if (name == QLatin1String("round")) {
      const QStringList a = callArgs(v, open, close);
      // The digit count defaults to 0, and the value is cast to double precision whatever its
      // type.
      call(QStringLiteral("sonavel.round(CAST(%1 AS double precision), %2)")
               .arg(a.value(0), a.size() > 1 ? a[1] : QStringLiteral("0")));
    } else if (name == QLatin1String("getdate") || name == QLatin1String("last_insert_rowid")) {
      // Only the name gains the sonavel schema; the parentheses stay.
      v[i].t = QStringLiteral("sonavel.") + name;
    } else if (name == QLatin1String("mssql_convert")) {
      const QStringList a = callArgs(v, open, close);
      // The first argument is cast to text; the second is passed as written.
      call(QStringLiteral("sonavel.mssql_convert(%1, %2)").arg(asText(a.value(0)), a.value(1)));
    } else if (name == QLatin1String("mssql_todate")) {
      call(QStringLiteral("sonavel.mssql_todate(%1)").arg(asText(callArgs(v, open, close).value(0))));
    } else if (name == QLatin1String("changes") && close == nextSig(v, open)) {
      // Only changes() with empty parentheses is rewritten. The result is tokenized again, so the
      // "@" name becomes a Param token, which translate maps back to the key kChanges.
      replace(v, i, close, QStringLiteral("CAST(@") + kChanges.mid(1) + QStringLiteral(" AS bigint)"));
    } else if (name == QLatin1String("cast")) {
      // CAST(x AS type): the embedded engine reads a number from the start of a text and cuts
      // a fraction off; the server's cast would refuse the text or round.
      int as = -1, depth = 0;
      // Takes the last AS outside nested parentheses, so an AS inside an argument's own CAST does
      // not split this one.
      for (int k = open + 1; k < close; ++k) {
        if (isOp(v[k], "(")) ++depth;
        else if (isOp(v[k], ")")) --depth;
        else if (depth == 0 && is(v[k], "AS")) as = k;
      }
      // A CAST with no AS at its own depth is left as written.
      if (as < 0) continue;
      const QString type = render(v, as + 1, close - 1).trimmed().toLower();
      const QString arg = render(v, open + 1, as - 1).trimmed();
      // For example, CAST(x AS varchar(20)) gives the type "varchar(20)" and becomes CAST(x AS
      // text). A type matching none of these branches, such as date, keeps the server's own cast
      // unchanged.
      if (type.startsWith(QLatin1String("int")) || type == QLatin1String("bigint"))
        call(QStringLiteral("sonavel.to_integer(%1)").arg(arg));
      else if (type == QLatin1String("real") || type.startsWith(QLatin1String("float")) ||
               type.startsWith(QLatin1String("double")) || type.startsWith(QLatin1String("numeric")) ||
               type.startsWith(QLatin1String("decimal")))
        call(QStringLiteral("sonavel.to_real(%1)").arg(arg));
      else if (type == QLatin1String("text") || type.startsWith(QLatin1String("varchar")) ||
               type.startsWith(QLatin1String("char")))
        call(QStringLiteral("CAST(%1 AS text)").arg(arg));
    }
  }
}

bool isComparison(const Tok& t) {
  static const QSet<QString> ops{QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"), QStringLiteral("!="),
                                 QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
  return t.k == Tok::Op && ops.contains(t.t);
}

// An operand that already begins with lower( is kept as it is, so a side is not wrapped twice.
QString lowered(const QString& operand) {
  return operand.startsWith(QLatin1String("lower("), Qt::CaseInsensitive) ? operand : QStringLiteral("lower(%1)").arg(operand);
}

// `x COLLATE NOCASE` compares lower-case forms: both sides of its comparison are lowered.
void rewriteNocase(Toks& v) {
  // Three cases. `name COLLATE NOCASE = 'Ab'` becomes `lower(name) = lower('Ab')`. `'Ab' = name
  // COLLATE NOCASE` becomes `lower('Ab') = lower(name)`. With no comparison, as in `ORDER BY name
  // COLLATE NOCASE`, it becomes `ORDER BY lower(name)`. Any other collation is left alone.
  for (int i = 0; i < v.size(); ++i) {
    if (!is(v[i], "COLLATE")) continue;
    const int what = nextSig(v, i);
    // NOCASE may be written as a plain word or as a quoted name.
    if (what >= v.size() || !(is(v[what], "NOCASE") || (v[what].k == Tok::QIdent && v[what].t.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0)))
      continue;
    const int aEnd = prevSig(v, i);
    const int aStart = operandStart(v, aEnd);
    if (aStart < 0) continue;
    const int after = nextSig(v, what);
    const QString a = render(v, aStart, aEnd).trimmed();
    if (after < v.size() && isComparison(v[after])) {
      const int bStart = nextSig(v, after);
      const int bEnd = operandEnd(v, bStart);
      const QString b = render(v, bStart, bEnd).trimmed();
      // The span from the left operand through the right one is replaced, so the COLLATE NOCASE
      // words between them are dropped.
      replace(v, aStart, bEnd, lowered(a) + ' ' + v[after].t + ' ' + lowered(b));
      continue;
    }
    // Otherwise the comparison may stand before the collated operand.
    const int op = prevSig(v, aStart);
    if (op >= 0 && isComparison(v[op])) {
      const int bEnd = prevSig(v, op);
      const int bStart = operandStart(v, bEnd);
      if (bStart >= 0) {
        const QString b = render(v, bStart, bEnd).trimmed();
        replace(v, bStart, what, lowered(b) + ' ' + v[op].t + ' ' + lowered(a));
        continue;
      }
    }
    // No comparison on either side: only this operand is lowered, and COLLATE NOCASE goes.
    replace(v, aStart, what, lowered(a));
  }
}

// These end LIKE's pattern operand. Arithmetic and "||" are not in the set, so `'%' || x || '%'`
// stays one pattern.
bool endsOperand(const Tok& t) {
  static const QSet<QString> stops{
      QStringLiteral("and"),   QStringLiteral("or"),       QStringLiteral("then"),   QStringLiteral("else"),
      QStringLiteral("end"),   QStringLiteral("when"),     QStringLiteral("escape"), QStringLiteral("order"),
      QStringLiteral("group"), QStringLiteral("limit"),    QStringLiteral("union"),  QStringLiteral("except"),
      QStringLiteral("intersect"), QStringLiteral("having"), QStringLiteral("where"), QStringLiteral("from"),
      QStringLiteral("as"),    QStringLiteral("is"),       QStringLiteral("not"),    QStringLiteral("collate"),
      QStringLiteral("on"),    QStringLiteral("join"),     QStringLiteral("left"),   QStringLiteral("inner"),
      QStringLiteral("returning"), QStringLiteral("between"), QStringLiteral("in"), QStringLiteral("like"),
      QStringLiteral("glob")};
  if (t.k == Tok::Word) return stops.contains(t.t.toLower());
  return isOp(t, ")") || isOp(t, ",") || isOp(t, ";") || isComparison(t);
}

// Tokens that can close a value. When a keyword or an operator stands before LIKE, there is no
// plain left operand to take.
bool endsValue(const Tok& t) {
  return (t.k == Tok::Word && !isKeyword(t)) || t.k == Tok::QIdent || t.k == Tok::Str || t.k == Tok::Num ||
         t.k == Tok::Param || isOp(t, ")");
}

// The first token of the left operand of LIKE (or of its NOT) at `at`: the operand before it
// with what `||` and arithmetic join to it, as they bind closer than LIKE; -1 when it is not
// plain enough to tell.
int likeOperandStart(const Toks& v, int at) {
  // For example, in `a.first || ' ' || a.last LIKE :p` the walk steps back over both "||" and
  // returns the index of the first a. In `x = -y LIKE ...`, the "=" before the "-" cannot close a
  // value, so the result is -1.
  const int last = prevSig(v, at);
  if (last < 0 || !endsValue(v[last])) return -1;
  int s = operandStart(v, last);
  for (;;) {
    const int op = prevSig(v, s);
    if (op < 0 || !(isOp(v[op], "||") || isOp(v[op], "+") || isOp(v[op], "-") || isOp(v[op], "*") ||
                    isOp(v[op], "/") || isOp(v[op], "%")))
      return s;
    const int e = prevSig(v, op);
    if (e < 0 || !endsValue(v[e])) return -1;  // a sign, not a join
    s = operandStart(v, e);
    if (s < 0) return -1;
  }
}

// LIKE ignores letter case and knows no escape character on the embedded engine. On the server
// `a LIKE b` compares the lower-case forms, `lower(a) LIKE lower(b) ESCAPE ''`: what ILIKE
// does, but the planner can read a pattern's fixed start as a range of an index on lower(a)
// and counts the rows it matches from that index's statistics. With an escape character that
// is a letter (lowering would change it) or an operand it cannot tell, ILIKE stays.
void rewriteLikeOperator(Toks& v) {
  // The walk goes backwards, so the splices below do not move the LIKE tokens still to be visited.
  for (int i = v.size() - 1; i >= 0; --i) {
    if (!is(v[i], "LIKE")) continue;
    int depth = 0, k = nextSig(v, i);
    int last = i;
    // The pattern runs up to the first token outside parentheses that ends an operand; `last` is
    // its final token.
    for (; k < v.size(); k = nextSig(v, k)) {
      if (depth == 0 && endsOperand(v[k])) break;
      if (isOp(v[k], "(")) ++depth;
      else if (isOp(v[k], ")")) --depth;
      last = k;
    }
    const bool escaped = k < v.size() && is(v[k], "ESCAPE");
    // There is no pattern to rewrite when nothing follows LIKE.
    bool plain = last > i;
    if (escaped) {
      // The escape must be a literal with no letter among the characters between its quotes. A
      // letter would change under lower(), so the ILIKE form is kept instead.
      const int e = nextSig(v, k);
      plain = plain && e < v.size() && v[e].k == Tok::Str &&
                !v[e].t.mid(1, v[e].t.size() - 2).contains(QRegularExpression(QStringLiteral("\\p{L}")));
    }
    const int notAt = prevSig(v, i);
    const bool negated = sigIs(v, notAt, "NOT");
    // For NOT LIKE, the left operand ends before the NOT.
    const int aStart = plain ? likeOperandStart(v, negated ? notAt : i) : -1;
    if (aStart < 0) {
      v[i].t = QStringLiteral("ILIKE");
      // The fallback keeps the operands and spells the operator ILIKE. It adds ESCAPE '' after the
      // pattern unless an ESCAPE is already written there.
      if (!escaped) replace(v, last, last, render(v, last, last) + QStringLiteral(" ESCAPE ''"));
      continue;
    }
    const int aEnd = prevSig(v, negated ? notAt : i);
    const QString a = render(v, aStart, aEnd).trimmed();
    const QString b = render(v, nextSig(v, i), last).trimmed();
    // For example, `name LIKE 'ab%'` becomes `lower(name) LIKE lower('ab%') ESCAPE ''`. For `name
    // NOT LIKE x ESCAPE '!'`, the result is `lower(name) NOT LIKE lower(x)`, with the written
    // ESCAPE '!' still following.
    replace(v, aStart, last,
            QStringLiteral("%1 %2LIKE %3%4")
                .arg(lowered(a), negated ? QStringLiteral("NOT ") : QString(), lowered(b),
                     escaped ? QString() : QStringLiteral(" ESCAPE ''")));
  }
}

// LIKE is rewritten first; then each GLOB becomes a regular-expression match with "~", which is
// case-sensitive.
void rewriteLike(Toks& v) {
  rewriteLikeOperator(v);
  for (int i = 0; i < v.size(); ++i) {
    if (is(v[i], "GLOB")) {
      const int before = prevSig(v, i);
      // The GLOB word becomes an Op token, so later passes see it as an operator.
      v[i] = Tok{Tok::Op, QStringLiteral("~")};
      if (sigIs(v, before, "NOT")) {
        v[i].t = QStringLiteral("!~");
        // Removes NOT and the space after it; i moves back to the operator's new place.
        v.remove(before, i - before);
        i = before;
      }
      // The pattern, after NOT GLOB as after GLOB.
      const int p = nextSig(v, i);
      if (p < v.size() && v[p].k == Tok::Str) {
        // The glob pattern as an anchored regular expression: * any text, ? one character,
        // [...] a set as written.
        const QString glob = v[p].t.mid(1, v[p].t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        // For example, 'a*.txt' becomes '^a.*\.txt$' and 'x?[0-9]' becomes '^x.[0-9]$'. Characters
        // inside [...] are copied as written, and regular-expression signs outside a set are
        // escaped.
        QString re = QStringLiteral("^");
        bool inSet = false;
        for (QChar c : glob) {
          if (inSet) {
            re += c;
            if (c == ']') inSet = false;
          } else if (c == '*') re += QStringLiteral(".*");
          else if (c == '?') re += '.';
          else if (c == '[') {
            re += c;
            inSet = true;
          } else if (QStringLiteral("\\.^$|()+{}").contains(c)) re += '\\' + QString(c);
          else re += c;
        }
        re += '$';
        // The quotes un-doubled above are doubled again, so the expression stays one SQL literal.
        re.replace('\'', QStringLiteral("''"));
        v[p].t = '\'' + re + '\'';
      } else if (p < v.size()) {
        // A pattern that is not a literal is converted as the statement runs, by
        // sonavel.glob_pattern.
        const int e = operandEnd(v, p);
        replace(v, p, e, QStringLiteral("sonavel.glob_pattern(%1)").arg(render(v, p, e)));
      }
    }
  }
}

// `a IS b` and `a IS NOT b` with b no NULL: the server spells them IS [NOT] DISTINCT FROM.
void rewriteIs(Toks& v) {
  // For example, `a IS b` becomes `a IS NOT DISTINCT FROM b` and `a IS NOT b` becomes `a IS
  // DISTINCT FROM b`. IS [NOT] NULL, TRUE, FALSE, UNKNOWN and an IS DISTINCT that is already
  // written stay as they are.
  for (int i = 0; i < v.size(); ++i) {
    if (!is(v[i], "IS")) continue;
    int k = nextSig(v, i);
    const bool negated = sigIs(v, k, "NOT");
    if (negated) k = nextSig(v, k);
    if (k >= v.size() || is(v[k], "NULL") || is(v[k], "TRUE") || is(v[k], "FALSE") || is(v[k], "DISTINCT") ||
        is(v[k], "UNKNOWN"))
      continue;
    // With NOT, the replaced span runs from IS through the NOT.
    const int last = negated ? prevSig(v, k) : i;
    replace(v, i, last, negated ? QStringLiteral("IS DISTINCT FROM") : QStringLiteral("IS NOT DISTINCT FROM"));
  }
}

// The embedded engine takes CROSS JOIN ... ON as a join in the order written; the server knows
// only JOIN ... ON for it (and picks the order itself).
void rewriteCrossJoin(Toks& v) {
  // For example, `a CROSS JOIN b ON b.id = a.id` becomes `a JOIN b ON b.id = a.id`. A CROSS JOIN
  // that ends at WHERE, a comma, another JOIN or the end of the text stays as written.
  for (int i = 0; i < v.size(); ++i) {
    if (!is(v[i], "CROSS")) continue;
    const int j = nextSig(v, i);
    if (!sigIs(v, j, "JOIN")) continue;
    int k = nextSig(v, j), depth = 0;
    for (; k < v.size(); k = nextSig(v, k)) {
      if (isOp(v[k], "(")) ++depth;
      else if (isOp(v[k], ")")) {
        // A ")" that closes a group enclosing the join ends the scan.
        if (--depth < 0) break;
      } else if (depth == 0 && (is(v[k], "ON") || is(v[k], "JOIN") || is(v[k], "WHERE") || isOp(v[k], ",") ||
                                is(v[k], "GROUP") || is(v[k], "ORDER") || is(v[k], "UNION") || is(v[k], "LIMIT")))
        break;
    }
    // Removes CROSS and the space after it, so JOIN takes its place.
    if (sigIs(v, k, "ON")) v.remove(i, j - i);
  }
}

// `LIMIT -1`, the embedded engine's "no limit", is on the server a limit of NULL (none) that
// it learns only as the statement runs. Its planner then plans the query for its first rows, as
// for any limit it cannot count in advance, where it would plan a part of a UNION ALL for its
// whole read: the ordered parts of a list that its window shows as it is read carry it.
void rewriteNoLimit(Toks& v) {
  // Every LIMIT followed by a minus sign and a number literal is rewritten, not only -1.
  for (int i = 0; i < v.size(); ++i) {
    if (!is(v[i], "LIMIT")) continue;
    const int minus = nextSig(v, i);
    const int n = nextSig(v, minus);
    if (sigOp(v, minus, "-") && n < v.size() && v[n].k == Tok::Num)
      replace(v, minus, n, QStringLiteral("(SELECT CAST(NULL AS bigint))"));
  }
}

// A subquery in FROM or JOIN needs a name on the server.
void nameSubqueries(Toks& v) {
  // Names are sonavel_q1, sonavel_q2, and so on, numbered in order within one statement.
  int counter = 0;
  for (int i = 0; i < v.size(); ++i) {
    if (!isOp(v[i], "(")) continue;
    const int p = prevSig(v, i);
    if (p < 0 || !(is(v[p], "FROM") || is(v[p], "JOIN"))) continue;
    const int first = nextSig(v, i);
    if (first >= v.size() || !(is(v[first], "SELECT") || is(v[first], "WITH") || is(v[first], "VALUES"))) continue;
    const int close = matchForward(v, i);
    const int after = nextSig(v, close);
    // A plain non-keyword word, a quoted name or AS after the ")" is taken as an existing name.
    // LEFT, INNER, CROSS, NATURAL and WINDOW begin the next clause, so a subquery followed by them
    // still gets a name.
    if (after < v.size() && ((v[after].k == Tok::Word && !isKeyword(v[after]) && !is(v[after], "LEFT") &&
                              !is(v[after], "INNER") && !is(v[after], "CROSS") && !is(v[after], "NATURAL") &&
                              !is(v[after], "WINDOW")) ||
                             v[after].k == Tok::QIdent || is(v[after], "AS")))
      continue;
    // The ")" is replaced by ") AS sonavel_qN"; matching still finds the same parentheses
    // afterwards.
    replace(v, close, close, QStringLiteral(") AS sonavel_q%1").arg(++counter));
  }
}

// INSERT OR IGNORE / INSERT OR REPLACE / REPLACE INTO as the server's ON CONFLICT.
void rewriteInsertOr(Toks& v, const SchemaModel& model) {
  // Only the first INSERT or REPLACE outside parentheses is handled, so one statement gets at most
  // one conflict clause.
  int first = nextSig(v, -1);
  if (first >= v.size()) return;
  // A statement may begin with WITH ...: the INSERT is the first one at depth 0.
  int ins = -1, depth = 0;
  for (int i = first; i < v.size(); ++i) {
    if (isOp(v[i], "(")) ++depth;
    else if (isOp(v[i], ")")) --depth;
    else if (depth == 0 && (is(v[i], "INSERT") || is(v[i], "REPLACE"))) {
      ins = i;
      break;
    }
  }
  if (ins < 0) return;
  QString mode;
  int into = -1;
  if (is(v[ins], "REPLACE")) {
    const int k = nextSig(v, ins);
    if (!sigIs(v, k, "INTO")) return;
    mode = QStringLiteral("replace");
    // REPLACE INTO becomes INSERT INTO with the mode replace.
    replace(v, ins, ins, QStringLiteral("INSERT"));
    into = nextSig(v, ins);
  } else {
    const int o = nextSig(v, ins);
    if (!sigIs(v, o, "OR")) return;
    const int m = nextSig(v, o);
    if (m >= v.size()) return;
    // The mode is whatever word follows OR. Only ignore and replace yield a conflict clause; any
    // other mode word is dropped with no clause in its place.
    mode = v[m].t.toLower();
    // Removes OR, the mode word and the space between them.
    v.remove(o, m - o + 1);
    into = nextSig(v, ins);
  }
  if (!sigIs(v, into, "INTO")) return;
  const int tStart = nextSig(v, into);
  // operandEnd reads `t (a, b)` as a call, so tEnd is the column list's closing parenthesis.
  const int tEnd = operandEnd(v, tStart);
  QString table;
  int listEnd = tEnd;
  QStringList cols;
  for (int k = tStart; k <= tEnd; ++k)
    if (!isOp(v[k], "(")) table += v[k].k == Tok::QIdent ? v[k].t : v[k].t;
    else {
      listEnd = k - 1;
      break;
    }
  // `INSERT INTO t (a, b)` reads as a call of t: the column list is the call's parentheses.
  const int open = [&] {
    for (int k = tStart; k <= tEnd; ++k)
      if (isOp(v[k], "(")) return k;
    return -1;
  }();
  if (open >= 0) {
    table = render(v, tStart, listEnd).trimmed();
    for (const QString& c : callArgs(v, open, matchForward(v, open))) cols << c.trimmed();
  } else {
    table = render(v, tStart, tEnd).trimmed();
  }
  // Quotes are removed so that the model is searched by the bare name.
  table.remove('"');
  QString conflict = QStringLiteral(" ON CONFLICT DO NOTHING");
  if (mode == QLatin1String("replace")) {
    // For example, with a table t whose key is id and whose columns are id, name and qty, `INSERT
    // OR REPLACE INTO t (id, name)` gains `ON CONFLICT (id) DO UPDATE SET name = excluded.name`.
    // When every listed column is in the key it gains DO NOTHING, and a table with no known key
    // gets no clause.
    const TableInfo* t = model.find(table);
    if (!t || t->primaryKey.isEmpty()) {
      conflict.clear();
    } else {
      // With no column list, every column the model knows for the table is set.
      if (cols.isEmpty()) cols = t->columns;
      QStringList sets;
      for (const QString& c : cols)
        if (!t->primaryKey.contains(c, Qt::CaseInsensitive)) sets << QStringLiteral("%1 = excluded.%1").arg(c);
      conflict = QStringLiteral(" ON CONFLICT (%1) DO ").arg(t->primaryKey.join(QStringLiteral(", "))) +
                 (sets.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + sets.join(QStringLiteral(", ")));
    }
  } else if (mode != QLatin1String("ignore")) {
    conflict.clear();
  }
  if (conflict.isEmpty()) return;
  // Before RETURNING, else at the end (before a closing semicolon).
  int at = v.size();
  depth = 0;
  for (int i = ins; i < v.size(); ++i) {
    if (isOp(v[i], "(")) ++depth;
    else if (isOp(v[i], ")")) --depth;
    else if (depth == 0 && (is(v[i], "RETURNING") || isOp(v[i], ";"))) {
      at = i;
      break;
    }
  }
  while (at > 0 && v[at - 1].k == Tok::Space) --at;
  // `at` has been moved back over trailing spaces, so the clause follows the last value directly.
  const Toks add = tokenize(conflict);
  for (int k = 0; k < add.size(); ++k) v.insert(at + k, add[k]);
}

QString lowerSchema(const QString& name) { return name.toLower(); }

// The department databases the statement writes, by the tables it inserts into, updates or
// deletes from; a table of no database (a temporary one) writes none.
QStringList writesOf(const Toks& v, const SchemaModel& model) {
  // Reads the tokens as written, before any rewrite, so the INSERT OR and REPLACE forms are still
  // present.
  QStringList out;
  for (int i = 0; i < v.size(); ++i) {
    int t = -1;
    if (is(v[i], "INSERT") || is(v[i], "DELETE")) {
      int k = nextSig(v, i);
      while (k < v.size() && !is(v[k], "INTO") && !is(v[k], "FROM") && v[k].k == Tok::Word &&
             (is(v[k], "OR") || is(v[k], "IGNORE") || is(v[k], "REPLACE") || is(v[k], "ABORT") || is(v[k], "FAIL") ||
              is(v[k], "ROLLBACK")))
        k = nextSig(v, k);
      if (sigIs(v, k, "INTO") || sigIs(v, k, "FROM")) t = nextSig(v, k);
    } else if (is(v[i], "UPDATE")) {
      const int p = prevSig(v, i);
      // DO UPDATE in a conflict clause and FOR UPDATE locking write no table of their own.
      if (sigIs(v, p, "DO") || sigIs(v, p, "FOR")) continue;
      t = nextSig(v, i);
      // In UPDATE OR <word> t, the two words before the table name are skipped.
      if (sigIs(v, t, "OR")) t = nextSig(v, nextSig(v, t));
    }
    if (t < 0 || t >= v.size() || (v[t].k != Tok::Word && v[t].k != Tok::QIdent)) continue;
    QString name = v[t].t;
    const int dot = nextSig(v, t);
    QString schema;
    // A qualified name counts only when its schema is one of the model's department schemas.
    if (sigOp(v, dot, ".")) {
      schema = lowerSchema(name);
      if (!model.isDepartmentSchema(schema)) schema.clear();
    } else {
      // A bare name takes its schema from the model; a table the model does not know adds none.
      const TableInfo* info = model.find(name);
      if (info) schema = info->schema;
    }
    // Each schema is listed once, in the order it is first written.
    if (!schema.isEmpty() && !out.contains(schema)) out << schema;
  }
  return out;
}

// The server takes a column of an index as a name or a call; any other expression (a text
// joined to another, a sum) stands in parentheses, which the embedded engine does not need.
QString indexExpressionsInParentheses(const QString& sql) {
  // Only CREATE [UNIQUE] INDEX statements are changed; any other text comes back as it was given.
  static const QRegularExpression indexRe(QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (!indexRe.match(sql).hasMatch()) return sql;
  Toks v = tokenize(sql);
  int on = -1;
  // The first ON is taken as the table's, and the first "(" after it opens the column list.
  for (int i = 0; i < v.size() && on < 0; ++i)
    if (is(v[i], "ON")) on = i;
  int open = -1;
  for (int i = on + 1; on >= 0 && i < v.size() && open < 0; ++i)
    if (isOp(v[i], "(")) open = i;
  if (open < 0) return sql;
  const int close = matchForward(v, open);
  QStringList columns;
  for (const QString& c : callArgs(v, open, close)) {
    Toks e = tokenize(c);
    // A direction after the expression stays outside its parentheses.
    QString direction;
    // The last significant token: a trailing ASC or DESC is set aside and appended again after the
    // parentheses.
    const int last = prevSig(e, e.size());
    if (last >= 0 && (is(e[last], "ASC") || is(e[last], "DESC"))) {
      direction = QLatin1Char(' ') + e[last].t;
      e.remove(last, e.size() - last);
    }
    const QString expr = render(e).trimmed();
    const Toks x = tokenize(expr);
    const int first = nextSig(x, -1);
    // A single name, quoted or not; t.col is several tokens and so is put in parentheses.
    const bool name = first < x.size() && (x[first].k == Tok::Word || x[first].k == Tok::QIdent) && nextSig(x, first) >= x.size();
    // A call whose closing parenthesis ends the expression; f(x) + 1 fails this test and is put in
    // parentheses.
    const bool call = first < x.size() && x[first].k == Tok::Word && nextSig(x, first) < x.size() &&
                      isOp(x[nextSig(x, first)], "(") && matchForward(x, nextSig(x, first)) == prevSig(x, x.size());
    // For example, `lower(name) DESC` stays as it is, while `a || b` becomes `(a || b)`.
    columns << ((name || call) ? expr : QLatin1Char('(') + expr + QLatin1Char(')')) + direction;
  }
  // render from `close` keeps the list's closing ")" and whatever follows it.
  return render(v, 0, open) + columns.join(QStringLiteral(", ")) + render(v, close);
}

}  // namespace

// A database's schema is its name in lower case.
QString schemaOf(const QString& database) { return database.toLower(); }

// Tables are kept under "schema.name" in lower case. The spellings and the schema for a bare table
// name keep the first one seen across all scripts, so a name defined in two databases resolves to
// the one added first.
void SchemaModel::addScript(const QString& database, const QString& script) {
  const QString schema = schemaOf(database);
  schemas_.insert(schema);
  // Captures only an unqualified name, bare, quoted or bracketed, followed by "(".
  static const QRegularExpression createRe(
      QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"\\[]?(\\w+)[\"\\]]?\\s*\\("),
      QRegularExpression::CaseInsensitiveOption);
  for (const QString& st : splitStatements(script)) {
    const auto m = createRe.match(st);
    if (!m.hasMatch()) continue;
    TableInfo t;
    t.schema = schema;
    t.name = m.captured(1);
    const Toks v = tokenize(st);
    // The first "(" is the column list, since the pattern requires it right after the name.
    int open = -1;
    for (int i = 0; i < v.size(); ++i)
      if (isOp(v[i], "(")) {
        open = i;
        break;
      }
    const int close = matchForward(v, open);
    // Each definition: from one depth-0 comma to the next.
    int depth = 0, from = open + 1;
    // Reads one column or table constraint, from token a through token b.
    auto definition = [&](int a, int b) {
      const int first = nextSig(v, a - 1);
      if (first > b) return;
      if (is(v[first], "PRIMARY")) {
        const int p = [&] {
          for (int k = first; k <= b; ++k)
            if (isOp(v[k], "(")) return k;
          return -1;
        }();
        // For a table-level PRIMARY KEY (a, b DESC), each key column is the first word of its
        // entry.
        if (p >= 0)
          for (const QString& c : callArgs(v, p, matchForward(v, p))) t.primaryKey << c.section(' ', 0, 0);
        return;
      }
      // The other table constraints add no column.
      if (is(v[first], "UNIQUE") || is(v[first], "CHECK") || is(v[first], "CONSTRAINT") || is(v[first], "FOREIGN"))
        return;
      // The definition's first token is the column name; a quoted name is held without its quotes.
      const QString col = v[first].t;
      t.columns << col;
      bool integer = false, key = false;
      const int type = nextSig(v, first);
      // The key counts as an integer key only when the word right after the name is INTEGER or
      // INT, so `id BIGINT PRIMARY KEY` is a key without being one.
      if (type <= b && (is(v[type], "INTEGER") || is(v[type], "INT"))) integer = true;
      // PRIMARY anywhere in the definition makes the column part of the key.
      for (int k = first; k <= b; ++k)
        if (is(v[k], "PRIMARY")) key = true;
      if (key) {
        t.primaryKey << col;
        if (integer) t.integerKey = col;
      }
    };
    for (int i = open + 1; i < close; ++i) {
      if (isOp(v[i], "(")) ++depth;
      else if (isOp(v[i], ")")) --depth;
      else if (depth == 0 && isOp(v[i], ",")) {
        definition(from, i - 1);
        from = i + 1;
      }
    }
    definition(from, close - 1);
    // Only the first spelling of a lower-cased name is kept.
    for (const QString& c : std::as_const(t.columns))
      if (!spelling_.contains(c.toLower())) spelling_.insert(c.toLower(), c);
    if (!spelling_.contains(t.name.toLower())) spelling_.insert(t.name.toLower(), t.name);
    if (!schemaOfTable_.contains(t.name.toLower())) schemaOfTable_.insert(t.name.toLower(), schema);
    // A later script defining the same schema and table replaces the earlier entry.
    tables_.insert(schema + '.' + t.name.toLower(), t);
  }
}

// Takes a bare or a schema-qualified name, without regard to case or quotes. A bare name resolves
// through the first schema that defined it, and an unknown name gives nullptr.
const TableInfo* SchemaModel::find(const QString& table) const {
  QString key = table.toLower();
  key.remove('"');
  if (!key.contains('.')) {
    const QString schema = schemaOfTable_.value(key);
    if (schema.isEmpty()) return nullptr;
    key = schema + '.' + key;
  }
  auto it = tables_.constFind(key);
  return it == tables_.constEnd() ? nullptr : &it.value();
}

Translated translate(const QString& sqliteText, const SchemaModel& model) {
  Translated out;
  Toks v = tokenize(sqliteText);
  // The names the source gives its result columns, an alias before a plain name.
  for (int i = 0; i < v.size(); ++i) {
    // Spellings are gathered before quoted names are lowered, so they keep the source's case. A
    // name written after AS replaces an earlier spelling; otherwise the first spelling wins.
    if (v[i].k != Tok::Word && v[i].k != Tok::QIdent) continue;
    const QString lower = v[i].t.toLower();
    const bool alias = sigIs(v, prevSig(v, i), "AS");
    if (alias || !out.spellings.contains(lower)) out.spellings.insert(lower, v[i].t);
  }
  // Writes are read from the source tokens, before any rewrite.
  out.writes = writesOf(v, model);
  // `x'FF'`, the embedded engine's "above every text", and other blobs.
  for (int i = 0; i + 1 < v.size(); ++i) {
    // x'..' is a Word "x" directly followed by a Str. x'FF' is treated specially, and any other
    // blob becomes a bytea literal of the same hex digits.
    if (v[i].k == Tok::Word && v[i].t.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0 && v[i + 1].k == Tok::Str) {
      const QString hex = v[i + 1].t.mid(1, v[i + 1].t.size() - 2);
      replace(v, i, i + 1,
              hex.compare(QLatin1String("FF"), Qt::CaseInsensitive) == 0 ? QStringLiteral("chr(1114111)")
                                                                          : QStringLiteral("'\\x%1'::bytea").arg(hex));
    }
  }
  for (int i = 0; i < v.size(); ++i) {
    Tok& t = v[i];
    // Quoted names are lowered, and render quotes them again: "UserName" comes out as "username".
    if (t.k == Tok::QIdent) t.t = t.t.toLower();
    if (isOp(t, "==")) t.t = QStringLiteral("=");
    // The embedded engine's schema of temporary tables, and its row numbers.
    if (is(t, "temp") && sigOp(v, nextSig(v, i), ".") && !sigOp(v, prevSig(v, i), ".")) t.t = QStringLiteral("pg_temp");
    // Both of the embedded engine's row-number names map to the one column named by kRowid.
    if (is(t, "rowid") || is(t, "_rowid_")) t.t = kRowid;
  }
  // The passes share one token list in this order, and each sees the output of those before it; a
  // NOCASE or LIKE operand may already be a rewritten call.
  rewriteCalls(v);
  rewriteNocase(v);
  rewriteLike(v);
  rewriteIs(v);
  rewriteCrossJoin(v);
  rewriteNoLimit(v);
  nameSubqueries(v);
  rewriteInsertOr(v, model);
  // Parameters: each `?` in turn, each @Name once.
  int positional = 0;
  // For example, `?`, `@Name`, `?`, `@name` become $1, $2, $3, $2, and params ends up as ["0",
  // "Name", "1"]: positional keys are 0-based positions, and named keys are names without the
  // sign.
  for (Tok& t : v) {
    if (t.k != Tok::Param) continue;
    QString key;
    if (t.t.startsWith('?')) {
      // ?N gives the key N-1 and does not advance the running position.
      key = t.t.size() > 1 ? QString::number(t.t.mid(1).toInt() - 1) : QString::number(positional++);
    } else {
      key = t.t.mid(1);
      if (key == kChanges.mid(1)) key = kChanges;
    }
    int n = -1;
    // Only named parameters are merged, without regard to case; every "?" adds its own entry, even
    // when it repeats a key.
    if (!t.t.startsWith('?'))
      for (int j = 0; j < out.params.size() && n < 0; ++j)
        if (out.params[j].compare(key, Qt::CaseInsensitive) == 0) n = j;
    if (n < 0) {
      out.params << key;
      n = out.params.size() - 1;
    }
    t.t = QStringLiteral("$") + QString::number(n + 1);
  }
  out.sql = render(v);
  return out;
}

// `params` holds the 1-based numbers written as $n. Each listed parameter is wrapped as (SELECT
// $n); the others are left as they are.
QString deferParameters(const QString& serverSql, const QSet<int>& params) {
  Toks v = tokenize(serverSql);
  for (Tok& t : v)
    if (t.k == Tok::Param && t.t.startsWith('$') && params.contains(t.t.mid(1).toInt()))
      t.t = QStringLiteral("(SELECT %1)").arg(t.t);
  return render(v);
}

// Turns one database's script into server statements: one per view or other statement, and for
// each table the table itself followed by its extra indexes and key-numbering objects.
QStringList translateSchema(const QString& database, const QString& script, const SchemaModel& model) {
  QStringList out;
  const QString schema = schemaOf(database);
  static const QRegularExpression createRe(QStringLiteral("^\\s*CREATE\\s+TABLE\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression viewRe(QStringLiteral("^\\s*CREATE\\s+VIEW\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"),
                                         QRegularExpression::CaseInsensitiveOption);
  for (const QString& st : splitStatements(script)) {
    const QString text = translateSql(st);
    // A view loses its CREATE VIEW [IF NOT EXISTS] words; the rest is translated and prefixed with
    // CREATE OR REPLACE VIEW.
    if (viewRe.match(text).hasMatch()) {
      QString body = text;
      body.replace(viewRe, QString());
      out << QStringLiteral("CREATE OR REPLACE VIEW ") + translate(body, model).sql;
      continue;
    }
    if (!createRe.match(text).hasMatch()) {
      // Any other statement that is not a table is translated, then its index expressions are put
      // in parentheses.
      out << indexExpressionsInParentheses(translate(text, model).sql);
      continue;
    }
    Toks v = tokenize(text);
    int open = -1;
    for (int i = 0; i < v.size(); ++i)
      if (isOp(v[i], "(")) {
        open = i;
        break;
      }
    const int close = matchForward(v, open);
    QString tableName;
    // The table name is the last name before the first "(": in `CREATE TABLE IF NOT EXISTS "T" (`
    // it is T.
    for (int i = open - 1; i >= 0; --i)
      if (v[i].k == Tok::Word || v[i].k == Tok::QIdent) {
        tableName = v[i].t;
        break;
      }
    QStringList defs, after;
    int depth = 0, from = open + 1;
    auto definition = [&](int a, int b) {
      Toks d = v.mid(a, b - a + 1);
      int first = nextSig(d, -1);
      // A definition with no significant token, such as one after a trailing comma, adds nothing.
      if (first >= d.size()) return;
      const bool tableConstraint = is(d[first], "PRIMARY") || is(d[first], "UNIQUE") || is(d[first], "CHECK") ||
                                   is(d[first], "CONSTRAINT") || is(d[first], "FOREIGN");
      if (tableConstraint) {
        // A table constraint is translated whole, with no type mapping.
        defs << translate(render(d), model).sql.trimmed();
        return;
      }
      const QString col = d[first].t;
      // The declared type: the words up to the first constraint.
      static const QSet<QString> constraintWords{QStringLiteral("primary"), QStringLiteral("not"),
                                                 QStringLiteral("null"),    QStringLiteral("default"),
                                                 QStringLiteral("unique"),  QStringLiteral("check"),
                                                 QStringLiteral("collate"), QStringLiteral("references"),
                                                 QStringLiteral("constraint"), QStringLiteral("generated"),
                                                 QStringLiteral("autoincrement")};
      int k = nextSig(d, first);
      QString type;
      int typeEnd = first;
      // The declared type is read up to the first constraint word, with a parenthesised size
      // skipped. For example, `name VARCHAR(40) NOT NULL` gives the type VARCHAR, typeEnd at the
      // ")", and the rest NOT NULL.
      while (k < d.size() && !(d[k].k == Tok::Word && constraintWords.contains(d[k].t.toLower()))) {
        typeEnd = k;
        if (isOp(d[k], "(")) {
          typeEnd = matchForward(d, k);
          k = nextSig(d, typeEnd);
          continue;
        }
        type += d[k].t.toUpper();
        k = nextSig(d, k);
      }
      QString pgType;
      // Checked in order by substring: INT anywhere gives bigint; CHAR, CLOB, TEXT or no type
      // gives text; BLOB gives bytea; REAL, FLOA or DOUB gives double precision; anything else
      // gives numeric. So DATETIME becomes numeric and VARCHAR becomes text.
      if (type.contains(QLatin1String("INT"))) pgType = QStringLiteral("bigint");
      else if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
               type.contains(QLatin1String("TEXT")) || type.isEmpty())
        pgType = QStringLiteral("text");
      else if (type.contains(QLatin1String("BLOB"))) pgType = QStringLiteral("bytea");
      else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
               type.contains(QLatin1String("DOUB")))
        pgType = QStringLiteral("double precision");
      else pgType = QStringLiteral("numeric");
      // The constraints, without the embedded engine's own words.
      Toks rest = d.mid(typeEnd + 1);
      bool unique = false, nocase = false;
      for (int j = 0; j < rest.size(); ++j) {
        // AUTOINCREMENT is dropped, and so is any COLLATE with its name; only a NOCASE collation
        // is remembered.
        if (is(rest[j], "AUTOINCREMENT")) {
          rest[j].t.clear();
        } else if (is(rest[j], "COLLATE")) {
          const int w = nextSig(rest, j);
          if (w < rest.size() && rest[w].t.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0) nocase = true;
          for (int x = j; x <= w && x < rest.size(); ++x) rest[x].t.clear();
        } else if (is(rest[j], "UNIQUE")) {
          unique = true;
        }
      }
      // For UNIQUE with NOCASE, the column's UNIQUE is removed and replaced by a unique index on
      // lower(col). Column Email of table Users gives the index Users_Email_nocase, created after
      // the table.
      if (nocase && unique) {
        for (Tok& t : rest)
          if (is(t, "UNIQUE")) t.t.clear();
        after << QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1_%2_nocase ON %1 (lower(%2))").arg(tableName, col);
      }
      // For a column with no constraints, the trailing trim leaves just the name and type.
      defs << QStringLiteral("%1 %2 %3").arg(col, pgType, translate(render(rest), model).sql.trimmed()).trimmed();
    };
    for (int i = open + 1; i < close; ++i) {
      if (isOp(v[i], "(")) ++depth;
      else if (isOp(v[i], ")")) --depth;
      else if (depth == 0 && isOp(v[i], ",")) {
        definition(from, i - 1);
        from = i + 1;
      }
    }
    definition(from, close - 1);
    // Every row keeps the number the embedded engine calls its rowid: the order rows came in
    // (or the integer key), which no update changes; the server's own row places do change.
    defs << kRowid + QStringLiteral(" bigint GENERATED BY DEFAULT AS IDENTITY");
    // Per table, in this order: the table, the unique index on its row-number column, the NOCASE
    // indexes, then the key-numbering function and trigger.
    out << render(v, 0, open) + QStringLiteral("\n  ") + defs.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
    out << QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1_rowid ON %1 (%2)").arg(tableName, kRowid);
    out << after;
    // A key that numbers new rows as the embedded engine does: one past the highest ever
    // given, counted in a row of sonavel.key_numbers that the inserting transaction holds.
    const TableInfo* info = model.find(schema + '.' + tableName);
    // Only tables whose model entry has an integer key get the numbering trigger.
    if (info && !info->integerKey.isEmpty()) {
      const QString qualified = schema + '.' + tableName.toLower();
      const QString col = info->integerKey.toLower();
      const QString fn = QStringLiteral("%1.%2_number").arg(schema, tableName.toLower());
      // When the key is NULL, the trigger raises the table's counter row and uses the new value.
      // The first insert with no counter row seeds it from max(key) + 1 of the rows already
      // present. A given key raises the counter to at least that key. Either way the row-number
      // column gets the key, and the session setting sonavel.last_rowid holds it; false makes it
      // last for the session.
      out << QStringLiteral(
                 "CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $body$\n"
                 "BEGIN\n"
                 "  IF NEW.%3 IS NULL THEN\n"
                 "    UPDATE sonavel.key_numbers SET last_key = last_key + 1 WHERE table_name = '%2'\n"
                 "      RETURNING last_key INTO NEW.%3;\n"
                 "    IF NOT FOUND THEN\n"
                 "      INSERT INTO sonavel.key_numbers (table_name, last_key)\n"
                 "        SELECT '%2', coalesce(max(%3), 0) + 1 FROM %2\n"
                 "        ON CONFLICT (table_name) DO UPDATE SET last_key = sonavel.key_numbers.last_key + 1\n"
                 "        RETURNING last_key INTO NEW.%3;\n"
                 "    END IF;\n"
                 "  ELSE\n"
                 "    UPDATE sonavel.key_numbers SET last_key = greatest(last_key, NEW.%3) WHERE table_name = '%2';\n"
                 "    IF NOT FOUND THEN\n"
                 "      INSERT INTO sonavel.key_numbers (table_name, last_key)\n"
                 "        SELECT '%2', greatest(coalesce(max(%3), 0), NEW.%3) FROM %2\n"
                 "        ON CONFLICT (table_name) DO UPDATE SET last_key = greatest(sonavel.key_numbers.last_key, NEW.%3);\n"
                 "    END IF;\n"
                 "  END IF;\n"
                 "  NEW.sonavel_rowid := NEW.%3;\n"
                 "  PERFORM set_config('sonavel.last_rowid', NEW.%3::text, false);\n"
                 "  RETURN NEW;\n"
                 "END\n"
                 "$body$")
                 .arg(fn, qualified, col);
      // Runs before each row's insert, so the key and the row number are set before the row is
      // stored.
      out << QStringLiteral("CREATE OR REPLACE TRIGGER %1_number BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION %3()")
                 .arg(tableName.toLower(), qualified, fn);
    }
  }
  return out;
}

}  // namespace db::pg
