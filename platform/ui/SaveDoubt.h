#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/DbError.h"

namespace db {
class Connection;
}

namespace ui {

// What a save stores, as the words of a doubt name it: "the assessment WC59" (was stored),
// "the requests under charge slip C4109W" (were stored).
struct Stored {
  Stored(const QString& what, bool plural = false) : what(what), plural(plural) {}
  QString what;
  bool plural = false;
  // "the assessment WC59 was stored", "the requests under charge slip C4109W were stored".
  QString wasStored() const;
};

// A window's save whose commit is in doubt (db::CommitInDoubt): the database server kept it
// whole or not at all, and could not be asked which. The window keeps the entry as typed but
// does not save it again until the server tells what became of the first save: each save of
// the window asks here first. Each window that saves keeps one.
class SaveDoubt {
 public:
  // What a save of a record is to do, once the server told what became of a save held for it.
  struct Go {
    enum Kind {
      Save,  // nothing is held for the record, or the server did not keep it: the save runs
      Kept,  // the server kept the held save: the window goes on as after that save, saving nothing
      Stop,  // the server still cannot tell: nothing is saved
    };
    Kind kind = Save;
    QString number;  // Kept: the number the kept save took (its assessment, its charge slip), if it named one
  };

  // Tells the doubt, naming what to look at ("the assessment WC59"), without the window's
  // "not saved" words, and holds `record` (what the window saves, as it tells records apart:
  // a patient's numbers, a request number, a code).
  void hold(const db::CommitInDoubt& doubt, const QString& record, const Stored& what, const QString& title = {});
  // Before a save of `record`. A doubt held for another record goes (the window has another
  // one now) and the save runs untold. For the same record the server is asked again: not
  // kept, the save runs; kept, the user is told so and the window goes on as after that save
  // ended well; still unknown, the doubt is told again in the same words and nothing is saved.
  Go mayGoOn(db::Connection& conn, const QString& record);
  // A save of `record` that takes one call: asks mayGoOn first, then runs `save` unless the
  // server kept the held one; a commit in doubt is held and told (hold). Gives whether the
  // save ended as a save: `save` ran to its end, its commit kept, or the held save was kept
  // after all. Any other DbError passes on to the window, which tells it in its own words.
  bool run(db::Connection& conn, const QString& record, const Stored& what, const std::function<void()>& save,
           const QString& title = {});

 private:
  std::optional<db::CommitInDoubt> doubt_;
  QString record_;
  QString stored_;
  QString told_;
  QString title_;
};

}  // namespace ui
