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

// A command of the main window by name: a control, a menu item or a submenu.
QObject* command(frmMain& m, const QString& name);
void setEnabled(QObject* command, bool on);
bool isEnabled(const QObject* command);

}  // namespace UserRights
