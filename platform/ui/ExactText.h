#pragma once
#include <QString>

class QPlainTextEdit;

namespace ui {

// A multi-line box's text character for character. The box's document keeps a line break as
// a break of its own kind, and its plain text turns a no-break space into a space and a line
// or paragraph separator into a line feed. setExactText() puts a text in so that exactText()
// gives it back as it was: a carriage return with a line feed, a carriage return alone, a
// paragraph or a line separator stay what they were, a no-break space stays one. A line the
// user starts (Enter, or Shift+Enter) reads as a line feed; what the user types reads as
// typed, and what was put in stays as it was around it.
void setExactText(QPlainTextEdit* box, const QString& text);
QString exactText(const QPlainTextEdit* box);

}  // namespace ui
