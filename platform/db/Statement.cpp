/*
 * Builds database statements as either a procedure call or SQL text with placeholders, each
 * carrying its own value list, and renders them as readable text. valueText turns a value into
 * legacy text and quoted wraps that in single quotes. display uses them to append the procedure's
 * arguments after its name, or to replace each question mark that stands outside a quoted literal.
 */
#include "platform/db/Statement.h"

#include <QDate>
#include <QDateTime>

namespace db {

Statement Statement::proc(const QString& name, const QVariantList& values) {
  Statement s;
  s.kind_ = Kind::Procedure;
  s.text_ = name;
  s.values_ = values;
  return s;
}

Statement Statement::sql(const QString& text, const QVariantList& values) {
  Statement s;
  s.kind_ = Kind::Sql;
  s.text_ = text;
  s.values_ = values;
  return s;
}

bool isWholeNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

// An invalid or null value gives an empty string. A bool gives "1" or "0". Any other type not
// listed falls back to QVariant's own text conversion.
QString valueText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
      return v.toString();
  }
}

namespace {
// Doubles each single quote inside the text, so it's becomes 'it''s'. Null becomes the bare word
// NULL, with no quotes.
QString quoted(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
  const QChar q('\'');
  QString t = valueText(v);
  t.replace(q, QString(2, q));
  return q + t + q;
}
}  // namespace

QString Statement::display() const {
  if (kind_ == Kind::Procedure) {
    QStringList parts;
    for (const QVariant& v : values_) parts << quoted(v);
    return parts.isEmpty() ? text_ : text_ + QLatin1Char(' ') + parts.join(QLatin1Char(','));
  }
  QString out;
  int k = 0;
  bool inQuote = false;
  // The quote flag flips on each single quote, so the ? in 'a?b' is copied as it is. A placeholder
  // past the end of values_ gets an invalid value and prints NULL.
  for (QChar c : text_) {
    if (c == '\'') inQuote = !inQuote;
    if (c == '?' && !inQuote) {
      out += quoted(value(k++));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace db
