/*
 * Holds saves whose commit is in doubt, at most one per record, and decides whether a later save
 * of that record may run. run asks mayGoOn first, which looks up the held doubt by Entry::record
 * and asks the connection what became of it: not kept clears it and lets the save run; kept either
 * ends as that save or stops; unknown stops and tells again. A save that throws db::CommitInDoubt
 * goes to hold. The messages are built from Stored::wasStored and the button names.
 */
#include "platform/ui/SaveDoubt.h"

#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"

namespace ui {

QString Stored::wasStored() const {
  return what + (plural ? QStringLiteral(" were stored") : QStringLiteral(" was stored"));
}

QString forPatient(const QString& what, const QString& patient) {
  const QString name = patient.trimmed();
  return name.isEmpty() ? what : what + QStringLiteral(" for ") + name;
}

QVariantList SaveDoubt::byCode(const QString& code, const QString& name) {
  const QString c = code.trimmed();
  // ("12", "A") gives {"12", ""}; ("0", " A ") gives {"0", "A"}; the empty second value keeps
  // every list two long for the values comparison.
  return {c, c == QLatin1String("0") ? name.trimmed() : QString()};
}

QString SaveDoubt::button(int action) const {
  // An action without a button of its own takes the first button's words, or "Save" when the list
  // is empty.
  return buttons_.value(action, buttons_.value(0, QStringLiteral("Save")));
}

void SaveDoubt::hold(const db::CommitInDoubt& doubt, const Entry& entry, const Stored& what, const QString& title) {
  const QString stored = what.wasStored();
  const QString told = doubt.message() + QStringLiteral(
                                             "\n\nLook whether %1. Until the database server can tell whether it "
                                             "kept the save, %2 asks it again and stores nothing.")
                                             .arg(stored, button(entry.action));
  // A newer doubt for the same record replaces the older one.
  std::erase_if(held_, [&](const Held& h) { return h.entry.record == entry.record; });
  held_.push_back({doubt, entry, stored, told, title});
  msg(told, QMessageBox::Ok, Icon::Exclamation, title);
}

void SaveDoubt::tellStep(const db::CommitInDoubt& doubt, const QString& head, const QString& what, int action,
                         const QString& title) const {
  msg(head + QStringLiteral("\n\n") + doubt.message() +
          QStringLiteral("\n\nLook whether %1 stored %2.").arg(button(action), what),
      QMessageBox::Ok, Icon::Exclamation, title);
}

SaveDoubt::Go SaveDoubt::mayGoOn(db::Connection& conn, const Entry& entry) {
  const auto held =
      std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.entry.record == entry.record; });
  if (held == held_.end()) return {};
  db::Connection::Outcome outcome;
  {
    // The wait cursor covers only the server's answer, not the messages after it.
    WaitCursor wait;
    outcome = conn.outcome(held->doubt);
  }
  switch (outcome) {
    case db::Connection::Outcome::NotKept:
      held_.erase(held);
      return {};
    case db::Connection::Outcome::Kept: {
      // Copied before erase() invalidates the iterator.
      const Held kept = *held;
      held_.erase(held);
      // Equal values mean the kept save was this very entry.
      if (kept.entry.values == entry.values) {
        msg(QStringLiteral("The database server kept the save after all: %1. Nothing was saved again.")
                .arg(kept.stored),
            QMessageBox::Ok, Icon::Information, kept.title);
        return {Go::Kept, kept.doubt.number(), kept.entry.action};
      }
      msg(QStringLiteral("The database server kept the earlier save after all: %1. The entry on the screen is another "
                         "one and was not saved: %2 now stores %3.")
              .arg(kept.stored, button(entry.action),
                   entry.changes ? QStringLiteral("the change") : QStringLiteral("it as a new one")),
          QMessageBox::Ok, Icon::Information, kept.title);
      return {Go::Stop, {}, 0};
    }
    case db::Connection::Outcome::Unknown:
      break;
  }
  // Still unknown: the doubt stays held and is told again.
  msg(held->told, QMessageBox::Ok, Icon::Exclamation, held->title);
  return {Go::Stop, {}, 0};
}

bool SaveDoubt::run(db::Connection& conn, const Entry& entry, const Stored& what, const std::function<void()>& save,
                    const QString& title) {
  switch (mayGoOn(conn, entry).kind) {
    case Go::Stop:
      return false;
    case Go::Kept:
      return true;
    case Go::Save:
      break;
  }
  try {
    // Only a commit in doubt is caught here; any other exception passes to the caller.
    save();
  } catch (const db::CommitInDoubt& e) {
    hold(e, entry, what, title);
    return false;
  }
  return true;
}

}  // namespace ui
