#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/TestDb.h"
#include "tests/support/UiScript.h"

namespace testing_support {

// A test with a fresh database, scripted message boxes and a clean application state.
// signIn() makes a user logged in on the recording connection, as start-up would.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in employee `code` (added when missing) and fills the state start-up fills.
  void signIn(const QString& code = QStringLiteral("9001"), const QString& initial = QStringLiteral("TST"));

  // Runs `tick` (a tick of the main window's checks) and waits until the check it began has
  // come back and what it found is shown; false when none came back.
  static bool checked(const std::function<void()>& tick);

  std::unique_ptr<TestDb> db;
  std::unique_ptr<UiScript> script;
};

}  // namespace testing_support
