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

}  // namespace db
