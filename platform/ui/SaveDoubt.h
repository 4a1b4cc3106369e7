#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/DbError.h"

namespace db {
class Connection;
}

namespace ui {

// A window's save whose commit is in doubt (db::CommitInDoubt): the database server kept it
// whole or not at all, and could not be asked which. The window keeps the entry as typed but
// does not save it again until the server tells what became of the first save: each save of
// the window asks here first. Each window that saves keeps one.
class SaveDoubt {
 public:
  // Tells the doubt, naming `what` to look at ("the assessment WC59"), without the window's
  // "not saved" words, and holds `record` (what the window saves, as it tells records apart:
  // a patient's numbers, a request number, a code).
  void hold(const db::CommitInDoubt& doubt, const QString& record, const QString& what, const QString& title = {});
  // Before a save of `record`: whether it may go on. A doubt held for another record goes (the
  // window has another one now). For the same record the server is asked again: not kept, the
  // save goes on; kept, the user is told so and nothing is saved again; still unknown, the
  // doubt is told again in the same words and nothing is saved.
  bool mayGoOn(db::Connection& conn, const QString& record);
  // A save of `record` that takes one call: asks mayGoOn first, then runs `save`; a commit in
  // doubt is held and told (hold). Gives whether `save` ran to its end, its commit kept. Any
  // other DbError passes on to the window, which tells it in its own words.
  bool run(db::Connection& conn, const QString& record, const QString& what, const std::function<void()>& save,
           const QString& title = {});

 private:
  std::optional<db::CommitInDoubt> doubt_;
  QString record_;
  QString what_;
  QString told_;
  QString title_;
};

}  // namespace ui
