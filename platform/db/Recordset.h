#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QMap>
#include <QVector>

namespace db {

class Connection;

// One column value of the current row.
class Field {
 public:
  Field() = default;
  explicit Field(QVariant v, QString name = {}) : v_(std::move(v)), name_(std::move(name)) {}
  const QVariant& value() const { return v_; }
  const QString& name() const { return name_; }
  bool isNull() const { return v_.isNull() || !v_.isValid(); }
  // NULL reads as empty text.
  QString text() const;
  // Text with trailing blanks removed (a fixed-width column as users see it).
  QString trimmed() const { return text().trimmed(); }
  // NULL and non-numeric text read as 0.
  double toDouble() const;
  qint64 toInt() const;
  // NULL, 0, "0", "" and "false" read as False.
  bool toBool() const;
  operator QString() const { return text(); }

 private:
  QVariant v_;
  QString name_;
};

// A client-side, fully fetched set of rows. Reading a field on an empty set (or past
// the end) gives the no-row value: empty text, 0.
class Recordset {
 public:
  Recordset() = default;
  Recordset(QStringList columns, QVector<QVariantList> rows);

  bool eof() const { return pos_ >= rows_.size(); }
  bool bof() const { return pos_ < 0 || rows_.isEmpty(); }
  bool isEmpty() const { return rows_.isEmpty(); }
  int recordCount() const { return rows_.size(); }
  int absolutePosition() const { return pos_; }
  void moveFirst() { pos_ = 0; }
  void moveNext() {
    if (pos_ < rows_.size()) ++pos_;
  }
  void move(int row) { pos_ = row; }

  int fieldCount() const { return columns_.size(); }
  const QStringList& columns() const { return columns_; }
  QString fieldName(int i) const { return columns_.value(i); }
  int indexOf(const QString& name) const;
  bool hasField(const QString& name) const { return indexOf(name) >= 0; }

  // Current row's field by (case-insensitive) name or by position.
  Field field(const QString& name) const;
  Field field(int index) const;
  Field operator[](const QString& name) const { return field(name); }
  Field operator[](int index) const { return field(index); }
  // Shorthand for field(name).text().
  QString text(const QString& name) const { return field(name).text(); }

  const QVector<QVariantList>& rows() const { return rows_; }
  QVariant at(int row, int col) const;

  // Updatable sets: assign fields of the current row, then update() writes the changed
  // fields of that row back to its table. Only sets opened with Connection::openForUpdate.
  // A row deleted since it was read is not written: update() throws NotSaved.
  void setValue(const QString& name, const QVariant& v);
  void update();
  bool isUpdatable() const { return conn_ != nullptr; }
  // Used by the backend: what finds each row again (Connection::updateRow), one per row.
  void makeUpdatable(Connection* conn, const QString& table, QVector<QVariant> keys);

 private:
  QStringList columns_;
  QVector<QVariantList> rows_;
  int pos_ = 0;
  // update support
  Connection* conn_ = nullptr;
  QString table_;
  QVector<QVariant> keys_;
  QMap<QString, QVariant> pending_;
};

}  // namespace db
