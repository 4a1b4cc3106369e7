#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/report/Template.h"

namespace db {
class Connection;
}

namespace report {

class RenderedDocument;

// The values a report's layout, header and footer see: parameters by name, the two
// document texts, the tables' rows, the finished subreports and, while a page is painted,
// {{Page}} and {{Pages}}.
class ReportScope : public Scope {
 public:
  std::optional<QVariant> value(const QString& name) const override;
  const db::Recordset* table(const QString& name) const override;
  std::optional<QString> subreport(const QString& name) const override;

  QHash<QString, QVariant> parameters;  // by upper-cased name
  QString title, comments;
  QHash<QString, db::Recordset> tables;  // by upper-cased name
  QHash<QString, QString> subreports;    // by upper-cased name
  int page = 0, pages = 0;
};

// One parameter field of an open report: the template's name and value type, and the
// value it currently holds (none until one is given; then the template's default, if any,
// is what it shows).
class ParameterField {
 public:
  explicit ParameterField(const ParameterDef& def) : def_(&def) {}
  const QString& name() const { return def_->name; }
  ValueType valueType() const { return def_->type; }
  bool isDateType() const { return def_->type == ValueType::Date || def_->type == ValueType::DateTime; }

  void setCurrentValue(const QVariant& v) {
    value_ = v;
    hasValue_ = true;
  }
  void clearCurrentValue() {
    value_ = {};
    hasValue_ = false;
  }
  bool hasCurrentValue() const { return hasValue_; }
  const QVariant& currentValue() const { return value_; }
  // What the report uses: the current value, else the template's default, else nothing.
  QVariant effectiveValue() const;

 private:
  const ParameterDef* def_;
  QVariant value_;
  bool hasValue_ = false;
};

// Where a table is read from once it is logged on: the program's open connection, with the
// server, database and user named for the record. No password is kept here: the connection
// was opened by the log-in and the report reads through it.
struct LogOnInfo {
  QString server;
  QString database;
  QString user;
  db::Connection* connection = nullptr;
};

// One database table of an open report.
class DatabaseTable {
 public:
  explicit DatabaseTable(const TableDef& def) : def_(&def), location_(def.location) {}
  const QString& name() const { return def_->name; }
  const TableDef& definition() const { return *def_; }
  const QString& location() const { return location_; }
  void setLocation(const QString& location) { location_ = location; }
  void logOn(const LogOnInfo& info) { logOn_ = info; }
  bool isLoggedOn() const { return logOn_.connection != nullptr; }
  const LogOnInfo& logOnInfo() const { return logOn_; }

 private:
  const TableDef* def_;
  QString location_;
  LogOnInfo logOn_;
};

// An open report (or one of its subreports): the template with the values, table
// locations and log-ons given to it so far. prepare() reads the tables and lays the
// document out; the result does not change when the report is changed afterwards.
class Report {
 public:
  // Opens a template (see resolveTemplate() for the path). Throws ReportError.
  static std::shared_ptr<Report> open(const QString& path);
  // An open report of an already parsed template (tests, benchmarks).
  explicit Report(std::shared_ptr<const ReportDef> def);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // The template's file name (or the subreport's name) for messages.
  const QString& name() const { return def_->name; }
  const ReportDef& definition() const { return *def_; }

  std::vector<ParameterField>& parameterFields() { return params_; }
  const std::vector<ParameterField>& parameterFields() const { return params_; }
  ParameterField* parameter(const QString& name);  // case-insensitive; nullptr when absent
  std::vector<DatabaseTable>& tables() { return tables_; }
  const std::vector<DatabaseTable>& tables() const { return tables_; }

  // The two document text properties.
  QString title() const { return title_; }
  void setTitle(const QString& t) { title_ = t; }
  QString comments() const { return comments_; }
  void setComments(const QString& c) { comments_ = c; }

  // The layout to print: the template's <layout> of that name (letter case ignored), or its
  // unnamed one when it has none of that name. Empty: the unnamed one.
  void chooseLayout(const QString& name) { layoutName_ = name; }
  const QString& chosenLayout() const { return layoutName_; }

  QStringList subreportNames() const;
  // The subreport of that name (letter case ignored). Throws ReportError when there is none.
  Report& openSubreport(const QString& name);

  // Reads every table through its log-on and lays the document out. Throws ReportError
  // (and db::DbError from a table that cannot be read).
  std::shared_ptr<const RenderedDocument> prepare();
  // The values the layout sees, with every table read (subreports finished as HTML).
  // `fallback` reads tables that were not logged on (a subreport's, through its main
  // report's connection).
  std::shared_ptr<ReportScope> readScope(db::Connection* fallback = nullptr);

 private:
  db::Recordset readTable(const DatabaseTable& table, db::Connection* fallback) const;

  std::shared_ptr<const ReportDef> def_;
  std::vector<ParameterField> params_;
  std::vector<DatabaseTable> tables_;
  std::vector<std::unique_ptr<Report>> subreports_;
  QString title_, comments_;
  QString layoutName_;
};

}  // namespace report
