#include "components/editor/OstrelTextbox.h"

#include "platform/ui/ExactText.h"

OstrelTextbox::OstrelTextbox(QWidget* parent) : QPlainTextEdit(parent) {
  QFont f = font();
  f.setPointSizeF(9.75);
  setFont(f);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);  // three-dimensional border
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  // The selection is hidden while the editor has no focus.
  QPalette p = palette();
  p.setBrush(QPalette::Inactive, QPalette::Highlight, p.brush(QPalette::Inactive, QPalette::Base));
  p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Inactive, QPalette::Text));
  setPalette(p);
}

// The characters the editor holds: what was written, with what the user changed.
QString OstrelTextbox::MainText() const { return ui::exactText(this); }

void OstrelTextbox::replaceContent(const QString& text) {
  ui::setExactText(this, text);
  document()->setModified(false);
}

void OstrelTextbox::setMainText(const QString& text) { replaceContent(text); }

void OstrelTextbox::setSecondText(const QString& text) {
  second_ = text;
  replaceContent(text);
}

bool OstrelTextbox::StateFlag() const { return document()->isModified(); }

void OstrelTextbox::setStateFlag(bool changed) { document()->setModified(changed); }
