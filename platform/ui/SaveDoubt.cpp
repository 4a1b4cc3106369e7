#include "platform/ui/SaveDoubt.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"

namespace ui {

void SaveDoubt::hold(const db::CommitInDoubt& doubt, const QString& record, const QString& what, const QString& title) {
  doubt_ = doubt;
  record_ = record;
  what_ = what;
  title_ = title;
  told_ = doubt.message() +
          QStringLiteral("\n\nLook whether %1 was stored. Until the database server can tell whether it kept the save, "
                         "Save asks it again and stores nothing.")
              .arg(what);
  msg(told_, QMessageBox::Ok, Icon::Exclamation, title_);
}

bool SaveDoubt::mayGoOn(db::Connection& conn, const QString& record) {
  if (!doubt_) return true;
  if (record != record_) {
    doubt_.reset();
    return true;
  }
  db::Connection::Outcome outcome;
  {
    WaitCursor wait;
    outcome = conn.outcome(*doubt_);
  }
  switch (outcome) {
    case db::Connection::Outcome::NotKept:
      doubt_.reset();
      return true;
    case db::Connection::Outcome::Kept:
      doubt_.reset();
      msg(QStringLiteral("The database server kept the save after all: %1 was stored. Nothing was saved again.").arg(what_),
          QMessageBox::Ok, Icon::Information, title_);
      return false;
    case db::Connection::Outcome::Unknown:
      break;
  }
  msg(told_, QMessageBox::Ok, Icon::Exclamation, title_);
  return false;
}

bool SaveDoubt::run(db::Connection& conn, const QString& record, const QString& what, const std::function<void()>& save,
                    const QString& title) {
  if (!mayGoOn(conn, record)) return false;
  try {
    save();
  } catch (const db::CommitInDoubt& e) {
    hold(e, record, what, title);
    return false;
  }
  return true;
}

}  // namespace ui
