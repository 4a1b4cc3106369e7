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
  requests::ChargePolicy::ZeroQuantity onEnter;  // what Enter does on a missing quantity
  bool surcharge;       // the window has the holiday surcharge (the cashier's has none)
};

using ZeroQuantity = requests::ChargePolicy::ZeroQuantity;
inline const ChargeGridWindow kChargeGridWindows[] = {
    {"in-patient request", [] { return std::make_unique<requests::InPatientPolicy>(); }, ZeroQuantity::BecomesOne, true},
    {"out-patient request", [] { return std::make_unique<requests::OutPatientPolicy>(); }, ZeroQuantity::Taken, true},
    {"assessment", [] { return std::make_unique<cash::assessment::AssessmentPolicy>(); }, ZeroQuantity::Taken, true},
    {"cashier", [] { return std::make_unique<cash::cashier::CashPolicy>(); }, ZeroQuantity::Taken, false},
};

}  // namespace testing_support
