#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

#include "shell/OpenerNames.h"

// Windows of later subsystems are opened by name through this registry, which their
// libraries fill at start-up: an earlier window never includes a later one. An opener
// takes its hand-over values by name and gives back what the window hands back (a
// QVariantMap of the members the caller reads, or nothing). Every opener shows its window
// modally and returns when it has closed. A name that no library has registered opens
// nothing: the command that uses it has no effect, and a caller reading results sees an
// empty map (so `Valid` reads False).
//
// The names, with the values each takes and hands back, are the constants of
// shell/OpenerNames.h; registrants and callers use those constants.
namespace shell {

using Opener = std::function<QVariant(const QVariantMap& args)>;

void registerOpener(const QString& name, Opener opener);
void unregisterOpener(const QString& name);
bool hasOpener(const QString& name);
// Runs the opener of `name`; without one, nothing happens and an invalid QVariant comes back.
QVariant open(const QString& name, const QVariantMap& args = {});
// Every registered name (for tests).
QStringList openerNames();

// The opener of a window that is opened with no values and hands nothing back: the single
// window `W` (frmX::instance()) shown modally.
template <class W>
Opener showsModal() {
  return [](const QVariantMap&) -> QVariant {
    W::instance().showModal();
    return {};
  };
}

// Result windows. A structured result form registers its opener under its class name with the
// form-type codes that open it; registering a name again replaces its codes. The opener is
// handed the request number as "ResultRequestNum". unregisterOpener() also drops the codes.
void registerResultWindow(const QString& className, const QStringList& formTypes, Opener opener);
// The class name of the registered result window that form type `code` opens, compared
// exactly (case and blanks count); empty when no registered window takes the code.
QString resultWindowFor(const QString& code);

}  // namespace shell
