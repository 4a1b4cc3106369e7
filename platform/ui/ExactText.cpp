#include "platform/ui/ExactText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

// A character that stands in the document for other text carries it in its format, under an
// object type no object has. Typed text never carries it: an insertion drops the object type
// of the format it takes from its neighbour, so only what setExactText() marked reads back as
// the text it stands for.
constexpr int kStandsFor = QTextFormat::UserObject + 0x51;
constexpr int kTextProperty = QTextFormat::UserProperty + 0x51;

bool marked(const QTextCharFormat& f) { return f.objectType() == kStandsFor; }
QString markedText(const QTextCharFormat& f) { return f.stringProperty(kTextProperty); }

// How long the line break at `i` is, when one begins there: the document starts a new
// paragraph at each of them, a carriage return with a line feed counting as one.
int breakAt(const QString& text, qsizetype i) {
  const QChar c = text[i];
  if (c == QLatin1Char('\r')) return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
  return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1) ? 1 : 0;
}

}  // namespace

void setExactText(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(text);
  QTextDocument* doc = box->document();
  // The marks are part of what was put in, not an edit the user could undo.
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc);
  c.beginEditBlock();
  int position = 0;
  for (qsizetype i = 0; i < text.size(); ++position) {
    // Unmarked, a break reads back as a line feed, a line separator too, and every other
    // character as itself.
    const int length = breakAt(text, i);
    const bool standsIn = length > 0 ? text[i] != QLatin1Char('\n') : text[i] == QChar::LineSeparator;
    if (standsIn) {
      QTextCharFormat mark;
      mark.setObjectType(kStandsFor);
      mark.setProperty(kTextProperty, text.mid(i, std::max(length, 1)));
      c.setPosition(position);
      c.setPosition(position + 1, QTextCursor::KeepAnchor);
      c.mergeCharFormat(mark);
    }
    i += std::max(length, 1);
  }
  c.endEditBlock();
  doc->setUndoRedoEnabled(undo);
}

QString exactText(const QPlainTextEdit* box) {
  const QTextDocument* doc = box->document();
  QString out;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    // A paragraph's character format is that of the break before it.
    if (b != doc->begin()) out += marked(b.charFormat()) ? markedText(b.charFormat()) : QStringLiteral("\n");
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      const QTextCharFormat f = part.charFormat();
      if (marked(f)) out += markedText(f).repeated(part.length());  // a run of marked characters
      else out += part.text().replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
  }
  return out;
}

}  // namespace ui
