#include "components/editor/OstrelTextbox.h"

OstrelTextbox::OstrelTextbox(QWidget* parent) : QPlainTextEdit(parent) {
  writtenRevision_ = document()->revision();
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

QString OstrelTextbox::MainText() const {
  // Until the user changes it, the text written comes back exactly as it was written
  // (the document would turn CR LF and no-break spaces into its own forms).
  if (document()->revision() == writtenRevision_) return written_;
  return toPlainText();
}

void OstrelTextbox::replaceContent(const QString& text) {
  setPlainText(text);
  document()->setModified(false);
  written_ = text;
  writtenRevision_ = document()->revision();
}

void OstrelTextbox::setMainText(const QString& text) { replaceContent(text); }

void OstrelTextbox::setSecondText(const QString& text) {
  second_ = text;
  replaceContent(text);
}

bool OstrelTextbox::StateFlag() const { return document()->isModified(); }

void OstrelTextbox::setStateFlag(bool changed) { document()->setModified(changed); }
