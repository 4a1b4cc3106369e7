/*
 * Sets up and checks the masked month/day/year date boxes of the report windows.
 */
#include "platform/ui/DateBox.h"

#include <QLineEdit>

#include "platform/conv/Conv.h"
#include "platform/ui/Ui.h"

namespace ui {

void makeDateBox(QLineEdit* box) {
  box->setInputMask(QStringLiteral("99/99/9999; "));
  box->setMaxLength(10);
}

bool checkDateBox(QLineEdit* box) {
  // The text as shown, slashes and blank prompts included, is what gets parsed and quoted in the
  // message.
  const QString text = box->displayText();
  if (conv::parseDate(text).isValid()) return true;
  critical(QStringLiteral("Invalid date ") + text + QStringLiteral("."));
  box->setFocus();
  return false;
}

}  // namespace ui
