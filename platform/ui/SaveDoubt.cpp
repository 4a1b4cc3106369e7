#include "platform/ui/SaveDoubt.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"

namespace ui {

QString Stored::wasStored() const {
  return what + (plural ? QStringLiteral(" were stored") : QStringLiteral(" was stored"));
}

void SaveDoubt::hold(const db::CommitInDoubt& doubt, const QString& record, const Stored& what, const QString& title) {
  doubt_ = doubt;
  record_ = record;
  stored_ = what.wasStored();
  title_ = title;
  told_ = doubt.message() + QStringLiteral(
                                "\n\nLook whether %1. Until the database server can tell whether it kept the save, "
                                "Save asks it again and stores nothing.")
                                .arg(stored_);
  msg(told_, QMessageBox::Ok, Icon::Exclamation, title_);
}

SaveDoubt::Go SaveDoubt::mayGoOn(db::Connection& conn, const QString& record) {
  if (!doubt_) return {};
  if (record != record_) {
    doubt_.reset();
    return {};
  }
  db::Connection::Outcome outcome;
  {
    WaitCursor wait;
    outcome = conn.outcome(*doubt_);
  }
  switch (outcome) {
    case db::Connection::Outcome::NotKept:
      doubt_.reset();
      return {};
    case db::Connection::Outcome::Kept: {
      const QString number = doubt_->number();
      doubt_.reset();
      msg(QStringLiteral("The database server kept the save after all: %1. Nothing was saved again.").arg(stored_),
          QMessageBox::Ok, Icon::Information, title_);
      return {Go::Kept, number};
    }
    case db::Connection::Outcome::Unknown:
      break;
  }
  msg(told_, QMessageBox::Ok, Icon::Exclamation, title_);
  return {Go::Stop, {}};
}

bool SaveDoubt::run(db::Connection& conn, const QString& record, const Stored& what, const std::function<void()>& save,
                    const QString& title) {
  switch (mayGoOn(conn, record).kind) {
    case Go::Stop:
      return false;
    case Go::Kept:
      return true;
    case Go::Save:
      break;
  }
  try {
    save();
  } catch (const db::CommitInDoubt& e) {
    hold(e, record, what, title);
    return false;
  }
  return true;
}

}  // namespace ui
