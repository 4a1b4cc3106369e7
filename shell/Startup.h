#pragma once
#include <QString>

class frmMain;

namespace shell {

// The program's start-up, run by the main window's load step: components, log-in,
// connection settings, hospital identity, options, supplies, default radiologist,
// rights, caption and the first checks.
void runStartUp(frmMain& m);

// The caption of the main window for a hospital name.
QString mainCaption(const QString& company);

}  // namespace shell
