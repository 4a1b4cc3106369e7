#pragma once
#include <QLineEdit>
#include <functional>

namespace ui {

// A one-line box that holds whatever the program puts into it, however long: a plain line
// edit cuts what it is given at its maximum length. A typing limit bounds only what the user
// adds by typing, pasting or dropping text: an edit that would leave the box longer than the
// limit and longer than it was is refused, so a longer value the program put in stays whole
// and can be shortened, never lengthened. Undo and redo go back to texts the box held.
class LineBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit LineBox(QWidget* parent = nullptr);

  // At most `limit` characters by the user's hand; 0: as many as the user likes.
  void setTypingLimit(int limit);
  int typingLimit() const { return limit_; }

 protected:
  bool event(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  class Limit;
  // Runs `edit`, an edit of the user's, under the limit.
  void asTheUser(const std::function<void()>& edit);

  int limit_ = 0;
  int lengthBefore_ = -1;  // while the user edits: the length of the text before the edit
};

}  // namespace ui
