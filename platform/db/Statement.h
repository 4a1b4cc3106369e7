#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {

// One call to the database: a stored procedure by name ("RADIOLOGY..spOB_SaveResult")
// with its argument values, or SQL text with `?` placeholders and their values.
// Values always travel bound; they are never written into the text.
class Statement {
 public:
  enum class Kind { Procedure, Sql };

  Statement() = default;
  static Statement proc(const QString& name, const QVariantList& values = {});
  static Statement sql(const QString& text, const QVariantList& values = {});

  Kind kind() const { return kind_; }
  bool isProcedure() const { return kind_ == Kind::Procedure; }
  // The procedure name or the SQL text.
  const QString& text() const { return text_; }
  const QVariantList& values() const { return values_; }
  QVariant value(int i) const { return i >= 0 && i < values_.size() ? values_[i] : QVariant(); }

  Statement& bind(const QVariant& v) {
    values_.append(v);
    return *this;
  }

  // The form the server would have been sent, for logs and test messages only:
  // a procedure as `NAME 'v1','v2'`, SQL text with each `?` replaced by its quoted value.
  QString display() const;

  bool operator==(const Statement& o) const {
    return kind_ == o.kind_ && text_ == o.text_ && values_ == o.values_;
  }

 private:
  Kind kind_ = Kind::Sql;
  QString text_;
  QVariantList values_;
};

// Whether a value is held as a whole number of any width (a bool is not one).
bool isWholeNumber(const QVariant& v);

// A value as legacy text: NULL is empty, dates as mm/dd/yyyy.
QString valueText(const QVariant& v);

}  // namespace db
