#include "platform/ui/LineBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>
#include <limits>

namespace ui {

// Refuses an edit of the user's that would leave the box longer than its limit and longer
// than it was; what the program puts in always passes.
class LineBox::Limit : public QValidator {
 public:
  explicit Limit(LineBox* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int&) const override {
    const int before = box_->lengthBefore_;
    return before >= 0 && input.size() > std::max(box_->limit_, before) ? Invalid : Acceptable;
  }

 private:
  LineBox* box_;
};

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

void LineBox::setTypingLimit(int limit) {
  limit_ = std::max(0, limit);
  if (limit_ > 0 && !validator()) setValidator(new Limit(this));
}

void LineBox::asTheUser(const std::function<void()>& edit) {
  if (limit_ == 0 || lengthBefore_ >= 0) return edit();
  lengthBefore_ = int(text().size());
  edit();
  lengthBefore_ = -1;
}

namespace {

// Whether the event is one by which the user may add text to a line edit.
bool mayAddText(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      // Undo and redo only go back to texts the box held; a refusal of theirs would not be
      // taken back, and would leave the box unguarded.
      const auto* k = static_cast<QKeyEvent*>(e);
      return !k->matches(QKeySequence::Undo) && !k->matches(QKeySequence::Redo);
    }
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:  // the middle button pastes the selection
      return true;
    default: return false;
  }
}

}  // namespace

bool LineBox::event(QEvent* e) {
  if (!mayAddText(e)) return QLineEdit::event(e);
  bool taken = false;
  asTheUser([&] { taken = QLineEdit::event(e); });
  return taken;
}

// The standard menu, whose Paste is the user's edit too.
void LineBox::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* a : menu->actions()) {
    // The action Qt connected to paste(), by name or by address.
    if (disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
        disconnect(a, &QAction::triggered, this, &QLineEdit::paste))
      connect(a, &QAction::triggered, this, [this] { asTheUser([this] { paste(); }); });
  }
  menu->popup(e->globalPos());
}

}  // namespace ui
