#pragma once
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/FlexGrid.h"
#include "requests/SurchargePanel.h"

namespace testing_support {

// Picks, with a click as a user does, the row of the shown surcharge panel whose percentage is
// `percent`.
inline void pickSurcharge(requests::SurchargePanel& panel, const QString& percent) {
  ui::FlexGrid* markup = panel.grdMarkup;
  for (int r = 1; r < markup->rows(); ++r) {
    if (markup->textMatrix(r, 2) != percent) continue;
    QTest::mouseClick(markup->viewport(), Qt::LeftButton, {},
                      markup->visualRect(markup->model()->index(r - 1, 1)).center());
    return;
  }
  ADD_FAILURE() << "no surcharge of " << percent.toStdString();
}

}  // namespace testing_support
