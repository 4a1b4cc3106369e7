#pragma once
#include <QList>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"

namespace db {

// Wraps a connection for tests: logs every statement with its bound values, in order,
// and can make a chosen statement fail before it reaches the database.
class RecordingConnection : public Connection {
 public:
  explicit RecordingConnection(std::shared_ptr<Connection> inner) : inner_(std::move(inner)) {}

  int execute(const Statement& st) override;
  Recordset open(const Statement& st) override;
  std::shared_ptr<RecordsetStream> openStream(const Statement& st, int firstRows) override;
  Recordset openForUpdate(const QString& table, const QString& where = {}, const QVariantList& values = {}) override;
  void updateRow(const QString& table, const QVariant& key, const QMap<QString, QVariant>& fields) override;
  int state() const override { return closed_ ? Closed : inner_->state(); }
  void close() override;
  // Another connection to the same place, not recorded.
  Opener opener() const override { return inner_->opener(); }
  bool readyWithoutWaiting() override { return closed_ || inner_->readyWithoutWaiting(); }
  void setCheckLimit(qint64 ms) override {
    Connection::setCheckLimit(ms);
    inner_->setCheckLimit(ms);
  }
  void setCommandTimeout(int seconds) override {
    Connection::setCommandTimeout(seconds);
    inner_->setCommandTimeout(seconds);
  }
  void beginTransaction() override { inner_->beginTransaction(); ++begun_; }
  void beginTransactionWriting(const QStringList& databases) override {
    inner_->beginTransactionWriting(databases);
    ++begun_;
  }
  void commitTransaction() override { inner_->commitTransaction(); ++committed_; }
  void rollbackTransaction() override { inner_->rollbackTransaction(); ++rolledBack_; }
  int transactionDepth() const override { return inner_->transactionDepth(); }
  Outcome outcome(const CommitInDoubt& doubt) override { return inner_->outcome(doubt); }
  QString serverName() const override { return inner_->serverName(); }
  // Fixture scripts go to the database as they are, unrecorded.
  void executeScript(const QString& script) override { inner_->executeScript(script); }

  // Every statement sent since construction or clear(), in order.
  const QList<Statement>& statements() const { return log_; }
  // The statements whose text (procedure name or SQL) contains `part`, case-insensitive.
  QList<Statement> matching(const QString& part) const;
  void clear() { log_.clear(); }

  // The n-th statement from now (1 = the next one) fails with `message`.
  void failAt(int n, const QString& message = QStringLiteral("Injected failure"));
  // Every statement for which `pred` holds fails with `message`.
  void failWhen(std::function<bool(const Statement&)> pred, const QString& message = QStringLiteral("Injected failure"));
  void clearFailures();

  int transactionsBegun() const { return begun_; }
  int transactionsCommitted() const { return committed_; }
  int transactionsRolledBack() const { return rolledBack_; }
  Connection& inner() { return *inner_; }

 private:
  void record(const Statement& st);

  std::shared_ptr<Connection> inner_;
  QList<Statement> log_;
  int countdown_ = 0;
  QString failMessage_;
  std::function<bool(const Statement&)> failPred_;
  QString predMessage_;
  bool closed_ = false;
  int begun_ = 0, committed_ = 0, rolledBack_ = 0;
};

}  // namespace db
