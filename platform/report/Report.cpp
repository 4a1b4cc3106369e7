/*
 * Builds an open report from a parsed template and turns it into a rendered document. The
 * constructor gives each parameter, table and subreport definition its own live object; callers
 * then set values, locations and log-ons. readScope gathers parameter values, reads every table
 * and expands each subreport into finished HTML. prepare expands the chosen layout against that
 * scope and hands both to a RenderedDocument. ReportScope resolves names by upper-casing them, so
 * placeholders ignore letter case.
 */
#include "platform/report/Report.h"

#include <QRegularExpression>

#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// DB.owner.object or DB..object, each part letters, digits and _.
bool isTableLocation(const QString& loc) {
  // Built once: three dot-joined names with the middle one optional, so "Sales..Orders" matches
  // while "Sales.Orders" and "Sales.dbo.Orders;x" do not.
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.([A-Za-z_][A-Za-z0-9_]*)?\\.[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(loc).hasMatch();
}

QVariant templateDefault(const ParameterDef& def) {
  if (!def.hasDefault) return {};
  return def.defaultValue;
}

}  // namespace

QVariant ParameterField::effectiveValue() const { return hasValue_ ? value_ : templateDefault(*def_); }

// Parameters are searched first, so a parameter named Page hides the page number. PAGE and PAGES
// count only when positive, that is while a page is painted.
std::optional<QVariant> ReportScope::value(const QString& name) const {
  const QString key = name.toUpper();
  auto p = parameters.constFind(key);
  if (p != parameters.cend()) return *p;
  if (key == QLatin1String("PAGE") && page > 0) return page;
  if (key == QLatin1String("PAGES") && pages > 0) return pages;
  // A dotted name such as "Slip.RefNum" splits into "SLIP" and "RefNum"; a name with no dot, or
  // one that starts with a dot, is unknown.
  const int dot = name.indexOf(QLatin1Char('.'));
  if (dot <= 0) return std::nullopt;
  const QString left = key.left(dot), right = name.mid(dot + 1);
  if (left == QLatin1String("DOCUMENT")) {
    if (right.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) return title;
    if (right.compare(QLatin1String("Comments"), Qt::CaseInsensitive) == 0) return comments;
    return std::nullopt;
  }
  auto t = tables.constFind(left);
  if (t == tables.cend()) return std::nullopt;
  const int col = t->indexOf(right);
  if (col < 0) return std::nullopt;
  // Outside its section, a column reads the first row. An empty table gives an invalid QVariant,
  // which counts as a value, not as an unknown name.
  return t->isEmpty() ? QVariant() : t->at(0, col);
}

const db::Recordset* ReportScope::table(const QString& name) const {
  auto t = tables.constFind(name.toUpper());
  return t == tables.cend() ? nullptr : &*t;
}

std::optional<QString> ReportScope::subreport(const QString& name) const {
  auto s = subreports.constFind(name.toUpper());
  if (s == subreports.cend()) return std::nullopt;
  return *s;
}

std::shared_ptr<Report> Report::open(const QString& path) { return std::make_shared<Report>(loadTemplate(path)); }

// The fields and tables keep pointers into def_'s vectors, which stay alive because def_ holds the
// shared template.
Report::Report(std::shared_ptr<const ReportDef> def) : def_(std::move(def)) {
  for (const auto& p : def_->parameters) params_.emplace_back(p);
  for (const auto& t : def_->tables) tables_.emplace_back(t);
  for (const auto& s : def_->subreports) subreports_.push_back(std::make_unique<Report>(s));
  title_ = def_->title;
  comments_ = def_->comments;
}

Report::~Report() = default;

ParameterField* Report::parameter(const QString& name) {
  for (auto& p : params_)
    if (p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

QStringList Report::subreportNames() const {
  QStringList out;
  for (const auto& s : subreports_) out << s->name();
  return out;
}

Report& Report::openSubreport(const QString& name) {
  for (auto& s : subreports_)
    if (s->name().compare(name, Qt::CaseInsensitive) == 0) return *s;
  throw ReportError(QStringLiteral("The template %1 has no subreport named \"%2\".").arg(def_->name, name));
}

db::Recordset Report::readTable(const DatabaseTable& table, db::Connection* fallback) const {
  const TableDef& def = table.definition();
  // A logged-on table reads through its own connection; otherwise it uses `fallback`, and having
  // neither is an error.
  db::Connection* conn = table.isLoggedOn() ? table.logOnInfo().connection : fallback;
  if (!conn) throw ReportError(QStringLiteral("The table %1 of %2 is not logged on to a database.").arg(def.name, def_->name));
  const QString loc = table.location();
  if (!isTableLocation(loc))
    throw ReportError(QStringLiteral("The table %1 of %2 has the location \"%3\", which is not of the form DB.owner.object.")
                          .arg(def.name, def_->name, loc));
  auto valueOf = [this](const QString& param) {
    for (const auto& p : params_)
      if (p.name().compare(param, Qt::CaseInsensitive) == 0) return p.effectiveValue();
    return QVariant();
  };
  db::Statement st;
  if (def.procedure) {
    QVariantList args;
    // Each procedure argument is filled by position: a fixed value first, else the log-on user
    // (empty when not logged on), else the named parameter's effective value (invalid when no
    // parameter has that name).
    for (int i = 0; i < def.arguments.size(); ++i) {
      if (def.fixedArguments.contains(i)) args << def.fixedArguments.value(i);
      else if (def.logOnUserArguments.contains(i)) args << (table.isLoggedOn() ? table.logOnInfo().user : QString());
      else args << valueOf(def.arguments[i]);
    }
    st = db::Statement::proc(loc, args);
  } else {
    // The location, columns and order were checked to be plain names: they are the only
    // text put into the statement; every value is bound.
    QString sql = QStringLiteral("SELECT * FROM ") + loc;
    QVariantList values;
    QStringList where;
    // Each filter adds "column = ?" with a bound value. For example, filters on Region and Year
    // with order "Name" give "SELECT * FROM loc WHERE Region = ? AND Year = ? ORDER BY Name" with
    // two values.
    for (const auto& f : def.filters) {
      where << f.column + QStringLiteral(" = ?");
      values << valueOf(f.parameter);
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!def.order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + def.order;
    st = db::Statement::sql(sql, values);
  }
  try {
    return conn->open(st);
  } catch (const db::DbError& e) {
    throw ReportError(QStringLiteral("The table %1 of %2 cannot be read: %3").arg(def.name, def_->name, e.message()));
  }
}

std::shared_ptr<ReportScope> Report::readScope(db::Connection* fallback) {
  auto scope = std::make_shared<ReportScope>();
  for (const auto& p : params_) scope->parameters.insert(p.name().toUpper(), p.effectiveValue());
  scope->title = title_;
  scope->comments = comments_;
  // The first logged-on table's connection becomes the fallback for the subreports; this report's
  // own tables still use the caller's `fallback`.
  db::Connection* own = fallback;
  for (const auto& t : tables_)
    if (t.isLoggedOn()) {
      own = t.logOnInfo().connection;
      break;
    }
  // A table that cannot be read throws here, and no scope is returned.
  for (const auto& t : tables_) scope->tables.insert(t.name().toUpper(), readTable(t, fallback));
  for (const auto& s : subreports_) {
    auto sub = s->readScope(own);
    // Only the subreport's finished HTML is kept; its scope is dropped after expansion.
    scope->subreports.insert(s->name().toUpper(), s->definition().layout.expand(*sub));
  }
  return scope;
}

std::shared_ptr<const RenderedDocument> Report::prepare() {
  // No fallback is given, so every table of the main report must be logged on.
  auto scope = readScope();
  const QString body = def_->layoutNamed(layoutName_).expand(*scope);
  return std::make_shared<RenderedDocument>(def_, body, scope);
}

}  // namespace report
