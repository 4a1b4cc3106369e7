#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <source_location>

#include "platform/db/RecordingConnection.h"

namespace testing_support {

// Works `action` with its n-th statement failing ("disk I/O error"), for n = 1, 2, ... until
// the action goes through (`done` says so); after each try that failed, `unchanged(n)` checks
// that nothing of it stayed. A try that went through although its n-th statement was to fail
// fails the test at the caller's line, and so does an action still failing after `most`
// tries. Gives the last n that failed: how many statements the action sends.
inline int failEachStatementInTurn(db::RecordingConnection& rec, int most, const std::function<void()>& action,
                                   const std::function<bool()>& done, const std::function<void(int n)>& unchanged,
                                   std::source_location where = std::source_location::current()) {
  int failedAt = 0;
  for (int n = 1; n <= most; ++n) {
    rec.clear();
    rec.failAt(n, QStringLiteral("disk I/O error"));
    action();
    const int sent = int(rec.statements().size());
    rec.clearFailures();
    if (done()) {
      if (n <= sent)
        ADD_FAILURE_AT(where.file_name(), int(where.line()))
            << "the action went through although its statement " << n << " failed";
      return failedAt;
    }
    failedAt = n;
    unchanged(n);
  }
  ADD_FAILURE_AT(where.file_name(), int(where.line())) << "the action still failed after " << most << " tries";
  return failedAt;
}

}  // namespace testing_support
