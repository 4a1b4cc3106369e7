#pragma once
#include "app/Registration.h"
#include "shell/Openers.h"
#include "tests/cash/AssessmentFixture.h"

namespace testing_support {

// The assessment's fixture with every window registered as the program registers them, in
// the department WC.
class EveryWindowTest : public AssessmentTest {
 protected:
  void SetUp() override {
    AssessmentTest::SetUp();
    app::registerSubsystems();
    Globals::gstrRevenueID = QStringLiteral("WC");
  }
  void TearDown() override {
    for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    AssessmentTest::TearDown();
  }
};

}  // namespace testing_support
