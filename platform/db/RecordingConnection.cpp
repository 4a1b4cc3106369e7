/*
 * Forwards each statement to the wrapped connection after appending it to the log; an injected
 * failure is thrown in record() before the inner call, so a failed statement is logged but never
 * reaches the database.
 */
#include "platform/db/RecordingConnection.h"

namespace db {

void RecordingConnection::record(const Statement& st) {
  log_.append(st);
  // With failAt(2), the next statement passes and the one after it throws; a countdown of 0
  // injects nothing. The countdown fires once, while the predicate fires every time it holds.
  if (countdown_ > 0 && --countdown_ == 0) throw DbError(failMessage_, st.display());
  if (failPred_ && failPred_(st)) throw DbError(predMessage_, st.display());
}

int RecordingConnection::execute(const Statement& st) {
  record(st);
  return inner_->execute(st);
}

Recordset RecordingConnection::open(const Statement& st) {
  record(st);
  return inner_->open(st);
}

std::shared_ptr<RecordsetStream> RecordingConnection::openStream(const Statement& st, int firstRows) {
  record(st);
  return inner_->openStream(st, firstRows);
}

Recordset RecordingConnection::openForUpdate(const QString& table, const QString& where, const QVariantList& values) {
  QString text = QStringLiteral("SELECT * FROM ") + table;
  if (!where.isEmpty()) text += QStringLiteral(" WHERE ") + where;
  // Logged as a SELECT built from the table and condition, with the bound values, so matching()
  // finds it by table name.
  record(Statement::sql(text, values));
  Recordset rs = inner_->openForUpdate(table, where, values);
  return rs;
}

void RecordingConnection::updateRow(const QString& table, const QVariant& key, const QMap<QString, QVariant>& fields) {
  QStringList sets;
  QVariantList values;
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
    sets << it.key() + QStringLiteral(" = ?");
    values << it.value();
  }
  // The key is left out of the logged text; the SET order follows the QMap, sorted by field name.
  record(Statement::sql(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))), values));
  inner_->updateRow(table, key, fields);
}

void RecordingConnection::close() {
  // Only this wrapper is marked closed: the inner connection stays open, and state() reports
  // Closed from now on.
  closed_ = true;
}

QList<Statement> RecordingConnection::matching(const QString& part) const {
  QList<Statement> out;
  for (const Statement& s : log_)
    if (s.text().contains(part, Qt::CaseInsensitive)) out << s;
  return out;
}

void RecordingConnection::failAt(int n, const QString& message) {
  countdown_ = n;
  failMessage_ = message;
}

void RecordingConnection::failWhen(std::function<bool(const Statement&)> pred, const QString& message) {
  failPred_ = std::move(pred);
  predMessage_ = message;
}

void RecordingConnection::clearFailures() {
  countdown_ = 0;
  failPred_ = nullptr;
}

}  // namespace db
