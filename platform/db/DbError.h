#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the database: the server's message and the statement
// (in its display form) that raised it.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const QString& message, const QString& statement = {})
      : std::runtime_error(message.toStdString()), message_(message), statement_(statement) {}
  const QString& message() const { return message_; }
  const QString& statement() const { return statement_; }

 private:
  QString message_;
  QString statement_;
};

// A save whose keyed update or delete found no row to change (Connection::executeKeyed): the
// row was deleted meanwhile, or no longer stands as it did when it was loaded. Nothing the save
// wrote is kept. `statement` is the one that found nothing.
class NotSaved : public DbError {
 public:
  explicit NotSaved(const QString& statement = {}) : DbError(text(), statement) {}
  // What the user is told: one wording for every such save.
  static QString text() {
    return QStringLiteral("Nothing was saved: this record was deleted or changed since it was loaded, perhaps at another "
                          "workstation.");
  }
};

// A save whose COMMIT went to the database server, whose answer never came back, and whose
// outcome the server could not be asked for since (no link back in time, or the user stopped
// that wait too): the server kept it whole or not at all, and this workstation cannot tell
// which. It carries what the connection needs to ask again (Connection::outcome): the server,
// the server's number of the transaction, and the session that sent the COMMIT.
class CommitInDoubt : public DbError {
 public:
  CommitInDoubt(const QString& server, const QString& why, const QByteArray& transaction, int session)
      : DbError(text(server, why)), server_(server), transaction_(transaction), session_(session) {}
  static QString text(const QString& server, const QString& why) {
    return QStringLiteral("The connection to the database server %1 was lost (%2) while the save was being committed, "
                          "and the server has not told since whether it kept the save: this workstation cannot tell "
                          "whether it was kept.")
        .arg(server, why);
  }
  const QString& server() const { return server_; }
  const QByteArray& transaction() const { return transaction_; }
  int session() const { return session_; }
  // The number the save took for what it stored (its assessment, its charge slip), when the
  // save names one (Transaction::commit(number)).
  const QString& number() const { return number_; }
  void setNumber(const QString& number) { number_ = number; }

 private:
  QString server_;
  QByteArray transaction_;
  int session_ = 0;
  QString number_;
};

}  // namespace db
