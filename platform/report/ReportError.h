#pragma once
#include <QString>
#include <stdexcept>

namespace report {

// A report that cannot be opened, read or laid out: a missing or broken template, a table
// that cannot be read, a value that does not suit its parameter field.
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace report
