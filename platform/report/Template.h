#pragma once
#include <QByteArray>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/report/Expander.h"

// The report template format: one XML file per template in the Report folder (described
// for template writers in Report/README.md).
namespace report {

enum class ValueType { Text, Number, Date, DateTime, Boolean };

ValueType valueTypeFromName(const QString& name, bool* ok = nullptr);
QString valueTypeName(ValueType t);

struct ParameterDef {
  QString name;
  ValueType type = ValueType::Text;
  bool hasDefault = false;
  QString defaultValue;
};

// A column of a table that must equal a parameter's value.
struct FilterDef {
  QString column;
  QString parameter;
};

struct TableDef {
  QString name;
  // DB.owner.object: the database before the first point, then owner and object.
  QString location;
  // A procedure is called with `arguments` (parameter names, in order); a table or view
  // is read whole, narrowed by `filters` and sorted by `order`.
  bool procedure = false;
  QStringList arguments;
  // The positions in `arguments` that take the user name the table logged on with
  // (`<argument logon="user"/>`) in place of a parameter's value.
  QList<int> logOnUserArguments;
  // The positions in `arguments` that take a fixed text written in the template
  // (`<argument value="MONTH"/>`), with that text.
  QHash<int, QString> fixedArguments;
  std::vector<FilterDef> filters;
  QString order;
};

struct PageSetup {
  QPageSize::PageSizeId size = QPageSize::Letter;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF marginsMm{12.7, 12.7, 12.7, 12.7};
  QPageLayout layout() const;
};

struct ReportDef {
  QString name;  // the file name, or the subreport's name
  std::vector<ParameterDef> parameters;
  std::vector<TableDef> tables;
  // The two text properties of the document: the service sets the first to the hospital's
  // name and the second to its address; the layout shows them as {{Document.Title}} and
  // {{Document.Comments}}.
  QString title;
  QString comments;
  PageSetup page;
  Expander header;
  Expander layout;  // the unnamed <layout>: the report as printed when no layout is chosen
  // <layout name="..."> elements: a template shared by several windows holds one layout per
  // window; the caller chooses one by name (Report::chooseLayout).
  std::vector<std::pair<QString, Expander>> namedLayouts;
  Expander footer;
  // The named layout (letter case ignored), else the unnamed one.
  const Expander& layoutNamed(const QString& name) const;
  std::vector<std::shared_ptr<const ReportDef>> subreports;
};

// Parses a template's XML; throws ReportError with what is wrong and where.
std::shared_ptr<const ReportDef> parseTemplate(const QByteArray& xml, const QString& name);

// Where templates are looked up: the Report folder beside the program, unless a test (or a
// tool) points the service elsewhere. An empty folder restores the default.
QString templateFolder();
void setTemplateFolder(const QString& folder);

// The file a template path names. Backslashes count as separators. A path into the Report
// folder beside the program (or a bare file name) is looked up in templateFolder(); any
// other path where it points. File names match without regard to letter case. Gives an
// empty text when no file matches.
QString resolveTemplate(const QString& path);
bool templateExists(const QString& path);

// Reads, parses and caches a template (the cache notices a changed file).
// Throws ReportError for a missing, unreadable or broken template.
std::shared_ptr<const ReportDef> loadTemplate(const QString& path);

// The file name part of a template path, for messages ("ChargeSlipNew.rpt").
QString templateFileName(const QString& path);

}  // namespace report
