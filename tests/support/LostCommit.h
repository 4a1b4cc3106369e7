#pragma once
#include "platform/db/DbError.h"
#include "platform/db/RecordingConnection.h"

namespace testing_support {

// The clerk's connection, on which the answer to the next commit is lost once armed: the save
// lands, and the server, asked afterwards, says that it kept it. The commit is the outermost
// transaction's, or that of a statement run outside any transaction, which commits on its own.
class LostCommit : public db::RecordingConnection {
 public:
  using RecordingConnection::RecordingConnection;
  void loseNextCommit() { loseCommit(1); }
  // The answer to the `nth` commit from now is lost (1: the next).
  void loseCommit(int nth) { lose_ = nth; }
  int execute(const db::Statement& st) override {
    const int changed = RecordingConnection::execute(st);
    if (transactionDepth() == 0) lost();
    return changed;
  }
  void commitTransaction() override {
    RecordingConnection::commitTransaction();
    if (transactionDepth() == 0) lost();
  }
  Outcome outcome(const db::CommitInDoubt&) override { return Outcome::Kept; }

 private:
  void lost() {
    if (lose_ == 0 || --lose_ > 0) return;
    throw db::CommitInDoubt(QStringLiteral("db1"), QStringLiteral("the link dropped"), "748", 51);
  }
  int lose_ = 0;
};

}  // namespace testing_support
