#pragma once
#include <QString>
#include <QStringList>

class frmMain;
class QObject;

// Which commands of the main window a user may use: the guarded commands and the right
// that enables each. The loader itself is ModFunc::LoadUserRights.
namespace UserRights {

// Applies the logged-in user's rights to the main window (start-up).
void load(frmMain& m);

// The thirty-one guarded commands, in the order the loader disables them.
const QStringList& guardedCommands();
// The command that right `id` enables ("1" to "23", compared as text); empty for a right
// that enables nothing.
QString commandForRight(const QString& id);

// The rights the logged-in user holds, as the last load read them (ModFunc::LoadUserRights,
// at start-up, after an unlock and after the user's rights are saved). A command checks them
// when it runs, not only when its button was drawn.
void setHeld(const QStringList& rightIds);
bool holdsRight(const QString& id);
// Whether the user holds the right that enables the main-window command `name` (a command no
// right enables is held by nobody).
bool mayUse(const QString& name);

// A command of the main window by name: a control, a menu item or a submenu.
QObject* command(frmMain& m, const QString& name);
void setEnabled(QObject* command, bool on);
bool isEnabled(const QObject* command);

}  // namespace UserRights
