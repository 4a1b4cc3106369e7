#pragma once
// Lines that set SONAVEL_DATABASE in the program's settings file as a person writes them by
// hand, and where each must take the program: to the server it names (here one that does not
// answer: nothing listens on port 1), to a refusal that names the file, or, when it names no
// server, to the data folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace testing_support {

struct SettingsLine {
  enum End { Server, Refused, DataFolder };
  const char* what;
  QByteArray value;  // as written after "SONAVEL_DATABASE="
  End end;
  QString said;      // Refused: what the refusal says beside the file's name
};

inline QList<SettingsLine> settingsLines() {
  return {
      {"two hosts, unquoted", "host=127.0.0.1,localhost port=1,1 dbname=sonavel user=radiology connect_timeout=5",
       SettingsLine::Server, {}},
      {"a URI of two hosts, unquoted", "postgresql://radiology@127.0.0.1:1,localhost:1/sonavel?connect_timeout=5",
       SettingsLine::Server, {}},
      {"two hosts, in double quotes",
       "\"host=127.0.0.1,localhost port=1,1 dbname=sonavel user=radiology connect_timeout=5\"", SettingsLine::Server,
       {}},
      {"a comma in another setting, unquoted",
       "host=127.0.0.1 port=1 dbname=sonavel user=radiology application_name=desk,4 connect_timeout=5",
       SettingsLine::Server, {}},
      {"a password after a comma", "host=127.0.0.1,localhost port=1,1 dbname=sonavel password=Kq7,Zx9Pw",
       SettingsLine::Refused, QStringLiteral(" holds a password.")},
      {"no connection string once read", "host=127.0.0.1,localhost port", SettingsLine::Refused,
       QStringLiteral(" is no connection string the database library reads.")},
      {"a value in the settings file's own form", "@Rect(1 2 3 4)", SettingsLine::Refused,
       QStringLiteral(" holds no text that the program can read as a connection string.")},
      {"an empty value", "", SettingsLine::DataFolder, {}},
  };
}

// Writes the settings file `file` with `value` under [General], as a person writes it.
inline bool writeSettingsLine(const QString& file, const QByteArray& value) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write("[General]\nSONAVEL_DATABASE=" + value + "\n") > 0;
}

}  // namespace testing_support
