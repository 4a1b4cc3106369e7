/*
 * Fills the opener registry with one lambda per name; each takes the caller's argument map and
 * gives back a QVariant. The main-window commands forward to results::mainwindow and give nothing
 * back. The dialog openers set the window's inputs from the map and show it modally. For the
 * master and file lists, they then read the outcome into a map once the window has closed.
 */
#include "results/road/Registration.h"

#include <QVariantMap>

#include "results/road/ResultDispatch.h"
#include "results/road/frmEntry.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "results/road/frmRetrieve.h"
#include "results/road/frmVerificationList.h"
#include "shell/Openers.h"

namespace results {

namespace {

// A missing key gives an empty string rather than an error.
QString requestNumOf(const QVariantMap& args) { return args.value(QStringLiteral("RequestNum")).toString(); }

}  // namespace

void registerResultRoad() {
  using shell::registerOpener;
  // Each command lambda ignores its arguments and returns an empty QVariant.
  registerOpener(shell::opener::mnuResultFormatted, [](const QVariantMap&) -> QVariant {
    mainwindow::mnuResultFormatted();
    return {};
  });
  registerOpener(shell::opener::RetrieveResult, [](const QVariantMap&) -> QVariant {
    mainwindow::RetrieveResult();
    return {};
  });
  registerOpener(shell::opener::OpenResultForm, [](const QVariantMap& args) -> QVariant {
    mainwindow::OpenResultForm(requestNumOf(args));
    return {};
  });
  registerOpener(shell::opener::OpenResultByFormat, [](const QVariantMap& args) -> QVariant {
    mainwindow::OpenResultByFormat(requestNumOf(args));
    return {};
  });
  registerOpener(shell::opener::mnuResultFree, [](const QVariantMap&) -> QVariant {
    mainwindow::mnuResultFree();
    return {};
  });
  registerOpener(shell::opener::frmResultMaster, [](const QVariantMap&) -> QVariant {
    // The window comes from instance() and is reused, so Valid, ResultCode and RecordName are read
    // after runModal returns and hold that run's outcome.
    frmResultMaster& w = frmResultMaster::instance();
    w.runModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid},
                       {QStringLiteral("ResultCode"), w.ResultCode},
                       {QStringLiteral("RecordName"), w.RecordName}};
  });
  registerOpener(shell::opener::frmResultsFile, [](const QVariantMap& args) -> QVariant {
    frmResultsFile& w = frmResultsFile::instance();
    // The inputs are set before runModal, and an absent key sets an empty string.
    w.HospNum = args.value(QStringLiteral("HospNum")).toString();
    w.PatientName = args.value(QStringLiteral("PatientName")).toString();
    w.runModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid},
                       {QStringLiteral("ResultCode"), w.ResultCode},
                       {QStringLiteral("FormType"), frmResultsFile::FormType()}};
  });
  registerOpener(shell::opener::frmVerificationList, [](const QVariantMap&) -> QVariant {
    frmVerificationList::instance().runModal();
    return {};
  });
  registerOpener(shell::opener::frmEntry, [](const QVariantMap& args) -> QVariant {
    frmEntry& w = frmEntry::instance();
    // "Free Typing Result " hands over no request and leaves the property as it was.
    if (args.contains(QStringLiteral("RequestNum"))) w.RequestNum = requestNumOf(args);
    w.showModal();
    return {};
  });
  registerOpener(shell::opener::frmRetrieve, [](const QVariantMap& args) -> QVariant {
    frmRetrieve& w = frmRetrieve::instance();
    // Unlike frmEntry, the request number is always set here, and it is empty when the caller gave
    // none.
    w.RequestNum = requestNumOf(args);
    w.showModal();
    return {};
  });
}

}  // namespace results
