/*
 * Field converts one stored value to text, a number or a flag, and Recordset holds fully fetched
 * rows behind a cursor; updatable sets collect assigned fields and hand them, with the row's key,
 * to the connection on update().
 */
#include "platform/db/Recordset.h"

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"

namespace db {

QString Field::text() const {
  if (isNull()) return {};
  // A whole number reads without decimals, as the server's text conversion gives it, and any
  // other as it was stored (1.5, 1.25).
  if (v_.typeId() == QMetaType::Double) return conv::plainNumber(v_.toDouble());
  return v_.toString();
}

double Field::toDouble() const {
  if (isNull()) return 0.0;
  bool ok = false;
  const double d = v_.toDouble(&ok);
  if (ok) return d;
  const double t = v_.toString().trimmed().toDouble(&ok);
  return ok ? t : 0.0;
}

qint64 Field::toInt() const {
  if (isNull()) return 0;
  bool ok = false;
  const qint64 n = v_.toLongLong(&ok);
  if (ok) return n;
  return qint64(toDouble());
}

bool Field::toBool() const {
  if (isNull()) return false;
  const QString t = v_.toString().trimmed().toLower();
  if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("n")) return false;
  bool ok = false;
  const double d = t.toDouble(&ok);
  // Numeric text is true unless it is zero ("0.0" false, "2" true); any other text not listed
  // above is true.
  return ok ? d != 0.0 : true;
}

Recordset::Recordset(QStringList columns, QVector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

int Recordset::indexOf(const QString& name) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant Recordset::at(int row, int col) const {
  // A row outside the set gives an invalid QVariant, which Field treats as NULL, and value() does
  // the same for a missing column.
  if (row < 0 || row >= rows_.size()) return {};
  return rows_[row].value(col);
}

Field Recordset::field(const QString& name) const {
  const int i = indexOf(name);
  if (i < 0) return Field(QVariant(), name);
  return Field(at(pos_, i), columns_[i]);
}

Field Recordset::field(int index) const { return Field(at(pos_, index), columns_.value(index)); }

void Recordset::makeUpdatable(Connection* conn, const QString& table, QVector<QVariant> keys) {
  conn_ = conn;
  table_ = table;
  keys_ = std::move(keys);
}

void Recordset::setValue(const QString& name, const QVariant& v) {
  const int i = indexOf(name);
  if (i < 0 || eof()) return;
  // The row in memory changes at once, and assigning the same column twice keeps only the last
  // value for update().
  rows_[pos_][i] = v;
  pending_.insert(columns_[i], v);
}

void Recordset::update() {
  if (!conn_ || eof() || pending_.isEmpty()) return;
  // keys_ holds one key per row, indexed by cursor position; value() gives an empty key when the
  // row has none.
  conn_->updateRow(table_, keys_.value(pos_), pending_);
  pending_.clear();
}

}  // namespace db
