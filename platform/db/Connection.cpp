#include "platform/db/Connection.h"

#include "platform/db/SqlDialect.h"

namespace db {

qint64 Connection::takeCounter(const QString& table, const QString& column) {
  // One statement both reads and advances the counter, so no other workstation can
  // take the same value between the two. Some counters are kept as text: the number is read
  // from it and written back in the column's own form.
  Recordset rs = open(Statement::sql(
      QStringLiteral("UPDATE %1 SET %2 = CAST(ifnull(%2, '0') AS INTEGER) + 1 RETURNING CAST(%2 AS INTEGER) - 1 AS Taken")
          .arg(table, column)));
  if (rs.isEmpty()) throw DbError(QStringLiteral("The counter %1.%2 holds no row").arg(table, column));
  return rs.field(0).toInt();
}

int Connection::executeKeyed(const Statement& st) {
  // The count is every row the statement changed: none means it wrote nothing at all.
  const int changed = execute(st);
  if (changed <= 0) throw NotSaved(st.display());
  return changed;
}

std::shared_ptr<RecordsetStream> Connection::openStream(const Statement& st, int) {
  const Recordset rs = open(st);
  return std::make_shared<RecordsetStream>(rs.columns(), rs.rows());
}

void Connection::executeScript(const QString& script) {
  for (const QString& st : splitStatements(script)) execute(Statement::sql(st));
}

}  // namespace db
