// How long a save waits for the saves of other workstations on one embedded database: with
// 1 and with 8 writers saving at once, each in a process of its own (as workstations are),
// the wait of every save from its start until it holds its locks, as p50, p99 and max, and
// how long a save takes once it holds them.
//
//   bench_fairwait [SAVES_PER_WRITER]      (default 60)
//
// A save is a charge as the request windows post it: a running number taken, a request row
// and a charge row written, committed across the two files with the disk syncs of the real
// program. Writers save back to back: the busiest a department can be.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/db/DatabaseSetup.h"

namespace {

// One writer: `saves` saves, each line "wait_us save_us".
int writer(const QString& data, int saves) {
  auto conn = db::openDatabase(data);
  conn->setCommandTimeout(600);
  for (int i = 0; i < saves; ++i) {
    QElapsedTimer clock;
    clock.start();
    db::Transaction t(*conn, {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")});
    const qint64 waited = clock.nsecsElapsed() / 1000;
    const qint64 slip = conn->takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip"));
    conn->execute(db::Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum, HospNum) VALUES (?, ?)"),
                                     {QStringLiteral("O%1").arg(slip), QStringLiteral("100001")}));
    conn->execute(db::Statement::sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, DateCharge, "
                                                    "Amount, RefNum) VALUES (?, 'WC', 'US01', getdate(), ?, ?)"),
                                     {QStringLiteral("O%1").arg(slip), 1500.0, QString::number(slip)}));
    t.commit();
    std::printf("%lld %lld\n", static_cast<long long>(waited), static_cast<long long>(clock.nsecsElapsed() / 1000));
  }
  return 0;
}

double percentile(QVector<qint64> v, double p) {
  if (v.isEmpty()) return 0;
  std::sort(v.begin(), v.end());
  const int i = qBound(0, int(std::ceil(p * v.size())) - 1, int(v.size()) - 1);
  return v[i] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.value(1) == QLatin1String("--writer")) return writer(args.value(2), args.value(3).toInt());
  const int saves = args.size() > 1 ? args[1].toInt() : 60;

  std::printf("%-8s %-6s %-16s %-12s %-12s %-12s\n", "writers", "saves", "save p50", "wait p50", "wait p99",
              "wait max");
  for (int writers : {1, 8}) {
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    db::ensureDatabase(data);
    QList<QProcess*> running;
    for (int w = 0; w < writers; ++w) {
      auto* p = new QProcess;
      p->start(app.applicationFilePath(), {QStringLiteral("--writer"), data, QString::number(saves)});
      running << p;
    }
    QVector<qint64> waits, totals;
    for (QProcess* p : running) {
      p->waitForFinished(-1);
      if (p->exitCode() != 0) std::fprintf(stderr, "a writer failed: %s\n", p->readAllStandardError().constData());
      for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 2) continue;
        waits << f[0].toLongLong();
        totals << f[1].toLongLong() - f[0].toLongLong();
      }
      delete p;
    }
    std::printf("%-8d %-6d %-16s %-12s %-12s %-12s\n", writers, int(waits.size()),
                qPrintable(QStringLiteral("%1 ms").arg(percentile(totals, 0.5), 0, 'f', 1)),
                qPrintable(QStringLiteral("%1 ms").arg(percentile(waits, 0.5), 0, 'f', 1)),
                qPrintable(QStringLiteral("%1 ms").arg(percentile(waits, 0.99), 0, 'f', 1)),
                qPrintable(QStringLiteral("%1 ms").arg(percentile(waits, 1.0), 0, 'f', 1)));
    std::fflush(stdout);
  }
  return 0;
}
