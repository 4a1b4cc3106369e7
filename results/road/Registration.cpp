#include "results/road/Registration.h"

#include <QVariantMap>

#include "results/road/ResultDispatch.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "results/road/frmVerificationList.h"
#include "shell/Openers.h"

namespace results {

namespace {

QString requestNumOf(const QVariantMap& args) { return args.value(QStringLiteral("RequestNum")).toString(); }

}  // namespace

void registerResultRoad() {
  using shell::registerOpener;
  registerOpener(QStringLiteral("mnuResultFormatted"), [](const QVariantMap&) -> QVariant {
    mainwindow::mnuResultFormatted();
    return {};
  });
  registerOpener(QStringLiteral("RetrieveResult"), [](const QVariantMap&) -> QVariant {
    mainwindow::RetrieveResult();
    return {};
  });
  registerOpener(QStringLiteral("OpenResultForm"), [](const QVariantMap& args) -> QVariant {
    mainwindow::OpenResultForm(requestNumOf(args));
    return {};
  });
  registerOpener(QStringLiteral("OpenResultByFormat"), [](const QVariantMap& args) -> QVariant {
    mainwindow::OpenResultByFormat(requestNumOf(args));
    return {};
  });
  registerOpener(QStringLiteral("mnuResultFree"), [](const QVariantMap&) -> QVariant {
    mainwindow::mnuResultFree();
    return {};
  });
  registerOpener(QStringLiteral("frmResultMaster"), [](const QVariantMap&) -> QVariant {
    frmResultMaster& w = frmResultMaster::instance();
    w.runModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid},
                       {QStringLiteral("ResultCode"), w.ResultCode},
                       {QStringLiteral("RecordName"), w.RecordName}};
  });
  registerOpener(QStringLiteral("frmResultsFile"), [](const QVariantMap& args) -> QVariant {
    frmResultsFile& w = frmResultsFile::instance();
    w.HospNum = args.value(QStringLiteral("HospNum")).toString();
    w.PatientName = args.value(QStringLiteral("PatientName")).toString();
    w.runModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid},
                       {QStringLiteral("ResultCode"), w.ResultCode},
                       {QStringLiteral("FormType"), frmResultsFile::FormType()}};
  });
  registerOpener(QStringLiteral("frmVerificationList"), [](const QVariantMap&) -> QVariant {
    frmVerificationList::instance().runModal();
    return {};
  });
}

}  // namespace results
