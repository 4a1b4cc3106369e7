/*
 * Runs several copies of a test helper at once and gathers what they print. Every copy is started
 * before any is waited on, so they overlap; each copy's output is then read, in start order, only
 * after it has ended.
 */
#include "tests/support/Processes.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <vector>

namespace testing_support {

QStringList runAtOnce(const QString& program, const QStringList& args, int processes) {
  const QString exe = QStringLiteral(SONAVEL_TEST_BIN_DIR "/") + program;
  std::vector<std::unique_ptr<QProcess>> procs;
  for (int i = 0; i < processes; ++i) {
    procs.push_back(std::make_unique<QProcess>());
    procs.back()->start(exe, args);
  }
  QStringList out;
  for (auto& p : procs) {
    // A copy still running after ten minutes is killed and reaped, and none of its lines are kept.
    if (!p->waitForFinished(600000)) {
      ADD_FAILURE() << program.toStdString() << " did not end";
      p->kill();
      p->waitForFinished();
      continue;
    }
    if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
      ADD_FAILURE() << program.toStdString() << " failed: " << p->readAllStandardError().toStdString();
    for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
      if (!line.trimmed().isEmpty()) out << QString::fromUtf8(line.trimmed());
  }
  return out;
}

}  // namespace testing_support
