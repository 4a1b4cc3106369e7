#pragma once
#include <QString>
#include <QStringList>

#include "shell/OpenerNames.h"

// Where a form-type code chooses a result window. Result windows are opened by their class
// names through the opener registry: a structured window is handed the request number as
// "ResultRequestNum", the free-text window "frmEntry" as "RequestNum". Which structured
// window takes which codes is its profile's: each registers its class name with its form
// types at start-up (shell::registerResultWindow); every other code goes to the free-text
// window. A window that no library has registered opens nothing.
//
// The main window's result commands (frmMain::mnuResultFormatted, RetrieveResult,
// OpenResultForm, OpenResultByFormat, mnuResultFree) are carried out here and reached from
// the main window through the registry under those names (see Registration.h), so the
// shell never includes this library.
namespace results {

// The window of every code that no structured window takes: the free-text result window.
inline const QString kFreeTextWindow = QString::fromLatin1(shell::opener::frmEntry);

// The codes that the inquiry fallback (the format the database gives for a request) may
// open; every other code opens the free-text window there.
const QStringList& fallbackCodes();

// The window of a code, compared exactly (case and blanks count).
QString windowForCode(const QString& code);
// The window of a code on the inquiry fallback, after trimming.
QString windowForFallback(const QString& code);

// Shows `window` modally for the request: the structured windows receive the number in
// ResultRequestNum, the free-text window in RequestNum. Returns when the window has closed.
void showResultWindow(const QString& window, const QString& requestNum);

// The main window's result commands.
namespace mainwindow {

// "Formatted Results" and the Result Entry button: the pending-request search, then the
// result window of the pending form type or the result-format list.
void mnuResultFormatted();
// The result window of gstrFormType for the request, or the result-format list when the
// code is blank; gstrFormType is empty again when the window has closed.
void OpenResultForm(const QString& requestNum);
// The Inquiry / Retrieve button: the result pickers, then the window of the chosen
// result's stored form type, or of the format the database gives for the request.
void RetrieveResult();
// The window of the format the database gives for the request (reduced table); nothing
// when the database knows no format row for it.
void OpenResultByFormat(const QString& requestNum);
// "Free Typing Result ": the free-text window without a request.
void mnuResultFree();

}  // namespace mainwindow

}  // namespace results
