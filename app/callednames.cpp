// Writes the list of the qualified names the program calls (sourcescan::calledNames) as a
// C++ source, so that the program can check at start-up that each of them exists:
//   sonavel-callednames SOURCE_DIR OUTPUT.cpp
// The output is rewritten only when the list changed.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "app/SourceScan.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: sonavel-callednames SOURCE_DIR OUTPUT.cpp\n");
    return 2;
  }
  QString out = QStringLiteral("// Made by sonavel-callednames from the program's sources; not to be edited.\n"
                               "#include \"app/CalledNames.h\"\n\n"
                               "const QStringList& app::calledNames() {\n"
                               "  static const QStringList names{\n");
  for (const QString& name : sourcescan::calledNames(args[1]))
    out += QStringLiteral("      QStringLiteral(\"%1\"),\n").arg(name);
  out += QStringLiteral("  };\n  return names;\n}\n");
  QFile file(args[2]);
  if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == out) return 0;
  file.close();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "sonavel-callednames: cannot write %s\n", qPrintable(args[2]));
    return 1;
  }
  file.write(out.toUtf8());
  return 0;
}
