#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

WaitCursor::WaitCursor() { resume(); }

WaitCursor::~WaitCursor() { release(); }

void WaitCursor::release() {
  if (!on_) return;
  QGuiApplication::restoreOverrideCursor();
  on_ = false;
}

void WaitCursor::resume() {
  if (on_) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  on_ = true;
}

}  // namespace ui
