#pragma once
#include <functional>
#include <memory>

#include "cash/assessment/AssessmentPolicy.h"
#include "cash/cashier/CashPolicy.h"
#include "requests/RequestPolicy.h"

namespace testing_support {

// The charge grid of every window that has one, and the points in which the tests tell
// them apart.
struct ChargeGridWindow {
  const char* name;
  std::function<std::unique_ptr<requests::ChargePolicy>()> policy;
  bool zeroBecomesOne;  // the in-patient window's Enter makes a missing quantity 1
  bool surcharge;       // the window has the holiday surcharge (the cashier's has none)
};

inline const ChargeGridWindow kChargeGridWindows[] = {
    {"in-patient request", [] { return std::make_unique<requests::InPatientPolicy>(); }, true, true},
    {"out-patient request", [] { return std::make_unique<requests::OutPatientPolicy>(); }, false, true},
    {"assessment", [] { return std::make_unique<cash::assessment::AssessmentPolicy>(); }, false, true},
    {"cashier", [] { return std::make_unique<cash::cashier::CashPolicy>(); }, false, false},
};

}  // namespace testing_support
