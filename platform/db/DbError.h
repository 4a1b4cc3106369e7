#pragma once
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

}  // namespace db
