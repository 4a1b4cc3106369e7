#pragma once
// Files of a data folder as a test looks at them (every file's bytes and mode), and files of
// other programs that a test puts under the names of the program's own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <memory>
#include <string>

namespace testing_support {

// The permission bits of a file or folder, as chmod writes them.
inline QString mode(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("?");
  return QString::number(st.st_mode & 07777, 8);
}

// Sets the permission bits of a file or folder.
inline void setMode(const QString& path, mode_t m) { ::chmod(QFile::encodeName(path).constData(), m); }

// Folder mode, then name, size, mode and a digest of the whole contents of every file in a
// folder (or "(none)" when it does not exist).
inline QString snapshot(const QString& dir) {
  if (!QFileInfo::exists(dir)) return QStringLiteral("(none)");
  QString out;
  for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    QFile file(f.absoluteFilePath());
    file.open(QIODevice::ReadOnly);
    out += f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') + mode(f.absoluteFilePath()) +
           QLatin1Char(' ') +
           QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()) +
           QLatin1Char('\n');
  }
  return mode(dir) + QLatin1Char('\n') + out;
}

// Puts another program's file at `path`: an SQLite database made with `sql`, the bytes given,
// or a copy of a file; with the mode files are commonly made with (0644), which a refusal
// leaves as it is.
inline void putSqlite(const QString& path, const char* sql) {
  QFile::remove(path);
  sqlite3* h = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &h);
  EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(h);
  setMode(path, 0644);
}
inline void putBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();
  setMode(path, 0644);
}
inline void putCopy(const QString& path, const QString& from) {
  QFile::remove(path);
  ASSERT_TRUE(QFile::copy(from, path));
  setMode(path, 0644);
}

// Holds a write lock on the first bytes of `path` (made when missing) as another program
// would: gives the descriptor that holds it, whose closing lets go, or -1 when it was not taken.
inline int lockAsAnotherProgram(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0600);
  if (fd < 0) return -1;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_len = 64;
  if (::fcntl(fd, F_SETLK, &lock) == 0) return fd;
  ::close(fd);
  return -1;
}

// Another program that holds the database file `path` as `begin` takes it ("BEGIN EXCLUSIVE":
// no one else reads it; "BEGIN IMMEDIATE": no one else writes it) until the handle goes.
// It waits its turn as such a program does: a read still at the file (the main window's checks,
// which work on a connection of their own and go on after a wait of theirs ended) finishes first.
inline std::shared_ptr<sqlite3> holdAsAnotherProgram(const QString& path, const char* begin) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
  std::shared_ptr<sqlite3> held(h, sqlite3_close_v2);
  sqlite3_busy_timeout(h, 120000);
  EXPECT_EQ(sqlite3_exec(h, begin, nullptr, nullptr, nullptr), SQLITE_OK) << begin;
  return held;
}

// Takes the table `table` out of the database file `path`, as a damaged copy lacks it.
inline void dropTable(const QString& path, const char* table) {
  sqlite3* h = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &h);
  EXPECT_EQ(sqlite3_exec(h, (std::string("DROP TABLE ") + table).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(h);
}

// Other programs' SQLite files: a GeoPackage (its mark and version in the header, its tables),
// one that keeps a number of its own in user_version, and one of plain tables.
inline constexpr const char* kGeoPackage =
    "PRAGMA application_id = 1196444487; PRAGMA user_version = 10300; "
    "CREATE TABLE gpkg_spatial_ref_sys (srs_name TEXT NOT NULL, srs_id INTEGER PRIMARY KEY); "
    "CREATE TABLE gpkg_contents (table_name TEXT PRIMARY KEY, data_type TEXT NOT NULL); "
    "INSERT INTO gpkg_contents VALUES ('roads', 'features');";
inline constexpr const char* kVersion7 = "CREATE TABLE notes (x); INSERT INTO notes VALUES ('theirs'); PRAGMA user_version = 7;";
inline constexpr const char* kPlainTables =
    "CREATE TABLE tbChargeSlip (RowID INTEGER, Note TEXT); INSERT INTO tbChargeSlip VALUES (1, 'x');";

}  // namespace testing_support
