#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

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

// What a save stores for a patient, as the words of a doubt name it: "the assessment WC59 for
// NAVARRO, ELENA"; `what` alone while no name is shown.
QString forPatient(const QString& what, const QString& patient);

// A window's saves whose commit is in doubt (db::CommitInDoubt): the database server kept each
// whole or not at all, and could not be asked which. The window keeps the entry as typed, and a
// save of the same record is not run again until the server tells what became of the held one:
// each save of the window asks here first. Each kind of window keeps one holder for the whole
// run, which holds a doubt for each record until the server has told; closing and opening the
// window again keeps them.
class SaveDoubt {
 public:
  // `buttons`: the window's own buttons that save, by the action each runs (Entry::action),
  // as the doubt's words name the one pressed.
  explicit SaveDoubt(QStringList buttons = {QStringLiteral("Save")}) : buttons_(std::move(buttons)) {}

  // A save, as a later one is matched against a held one.
  struct Entry {
    QString record;       // what the window tells records apart by: a patient's numbers, a request number, a code
    // What the save stores for the record as the user tells it: its lines and doctor, the fields
    // of a form as they show. Never a stamp the save writes itself (the user, the moment), a name
    // the program writes from a code, nor a hidden default that means the same as another.
    QVariantList values;
    int action = 0;        // which of the window's saves it is (Save, Save/Verify), as the window numbers them
    bool changes = false;  // the save changes a stored record (a schedule, a walk-in's details) instead of adding one
  };

  // A person a save stores by code and name (a doctor, a sonologist), as an entry tells it: by
  // the code, and by the name only where the code is "0" (no coded person, the name typed).
  static QVariantList byCode(const QString& code, const QString& name);

  // What a save is to do, once the server told what became of a save held for its record.
  struct Go {
    enum Kind {
      Save,  // nothing is held for the record, or the server did not keep the held save: the save runs
      Kept,  // the server kept the held save of this very entry: the window goes on as after that save,
             // saving nothing, and does only what of its own action that save did not (`action`)
      Stop,  // nothing is saved: the server still cannot tell, or it kept a save of another entry of
             // the record, which the window keeps as typed for a later save
    };
    Kind kind = Save;
    QString number;  // Kept: the number the kept save took (its assessment, its charge slip), if it named one
    int action = 0;  // Kept: the action of the kept save
  };

  // Tells the doubt, naming what to look at ("the assessment WC59"), without the window's
  // "not saved" words, and holds it for the entry's record, with what the save stored.
  void hold(const db::CommitInDoubt& doubt, const Entry& entry, const Stored& what, const QString& title = {});
  // Tells a later step of the window's action, one that commits on its own after the save
  // stood (the print record after the result was stored), whose commit is in doubt: `head`
  // says what stands, `what` names what the step stores ("the print record of the result of
  // request 6 for DOMINGO, PATRICIA SY") and `action` the button. Nothing is held: the step
  // stores its record anew, over the one it may have stored, each time it runs.
  void tellStep(const db::CommitInDoubt& doubt, const QString& head, const QString& what, int action,
                const QString& title = {}) const;
  // Before a save of `entry`. Nothing held for its record: the save runs untold, and the doubts
  // held for other records stay. Else the server is asked again. Not kept: the save runs. Kept:
  // the doubt goes; for the same values the user is told that the save was kept and the window
  // goes on as after it (Kept); for other values the user is told that the earlier save was kept
  // and that the entry on the screen was not saved (Stop), and the next save stores it as a new
  // one. Still unknown: the doubt is told again in the same words and nothing is saved.
  Go mayGoOn(db::Connection& conn, const Entry& entry);
  // A save of `entry` that takes one call: asks mayGoOn first, then runs `save` unless it may
  // not; a commit in doubt is held and told (hold). Gives whether the save ended as a save:
  // `save` ran to its end, its commit kept, or the held save of this entry was kept after all.
  // Any other DbError passes on to the window, which tells it in its own words.
  bool run(db::Connection& conn, const Entry& entry, const Stored& what, const std::function<void()>& save,
           const QString& title = {});

 private:
  struct Held {
    db::CommitInDoubt doubt;
    Entry entry;
    QString stored;  // "the assessment WC59 was stored"
    QString told;    // the doubt's words
    QString title;
  };
  // The button that runs `action`.
  QString button(int action) const;

  QStringList buttons_;
  std::vector<Held> held_;
};

}  // namespace ui
