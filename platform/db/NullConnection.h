/*
 * Stands in for a connection when there is none: statements, row reads and updates, and BEGIN each
 * throw DbError saying it is not connected, while state reports Closed and close, commit and
 * rollback do nothing.
 */
#pragma once
#include "platform/db/Connection.h"

namespace db {

// The connection object handed out when there is none: closed, and every call fails.
class NullConnection : public Connection {
 public:
  int execute(const Statement& st) override { fail(st); return 0; }
  Recordset open(const Statement& st) override { fail(st); return {}; }
  Recordset openForUpdate(const QString& table, const QString&, const QVariantList&) override {
    fail(Statement::sql(table));
    return {};
  }
  void updateRow(const QString& table, const QVariant&, const QMap<QString, QVariant>&) override { fail(Statement::sql(table)); }
  int state() const override { return Closed; }
  void close() override {}
  void beginTransaction() override { fail(Statement::sql(QStringLiteral("BEGIN"))); }
  void commitTransaction() override {}
  void rollbackTransaction() override {}
  int transactionDepth() const override { return 0; }
  QString serverName() const override { return {}; }

 private:
  // Never returns, so the values the callers return after it are never reached; the error carries
  // the statement's display text, or just the table name.
  [[noreturn]] static void fail(const Statement& st) {
    throw DbError(QStringLiteral("Not connected to the database"), st.display());
  }
};

}  // namespace db
