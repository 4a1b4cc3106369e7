/*
 * Registers one opener per request window. Each opener opens that window's single instance modally
 * and returns once it is closed. Only two carry data: the walk-in opener returns NewEntry after
 * its window closes, and the cancellation opener takes RequestNum from its arguments before
 * showing.
 */
#include "requests/Registration.h"

#include "requests/ChargePatientEntry.h"
#include "requests/frmCancellation.h"
#include "requests/frmInPatient.h"
#include "requests/frmNursingRequest.h"
#include "requests/frmRequestFormPackage.h"
#include "requests/frmWalkIn.h"
#include "requests/frmWalkInUpdate.h"
#include "shell/Openers.h"

namespace requests {

void registerOpeners() {
  shell::registerOpener(shell::opener::frmInPatient, [](const QVariantMap&) -> QVariant {
    frmInPatient::instance().showModal();
    return {};
  });
  shell::registerOpener(shell::opener::cmdCharge, [](const QVariantMap&) -> QVariant {
    // ChargePatientEntry may refuse and show no window; the opener returns an empty value either
    // way.
    ChargePatientEntry();
    return {};
  });
  shell::registerOpener(shell::opener::frmWalkIn, [](const QVariantMap&) -> QVariant {
    frmWalkIn& w = frmWalkIn::instance();
    w.showModal();
    // NewEntry is read after showModal returns, so it holds what the window left in it when it
    // closed.
    return QVariantMap{{QStringLiteral("NewEntry"), w.NewEntry}};
  });
  shell::registerOpener(shell::opener::frmWalkInUpdate, [](const QVariantMap&) -> QVariant {
    frmWalkInUpdate::instance().showModal();
    return {};
  });
  shell::registerOpener(shell::opener::frmNursingRequest, [](const QVariantMap&) -> QVariant {
    frmNursingRequest::instance().showModal();
    return {};
  });
  shell::registerOpener(shell::opener::frmRequestFormPackage, [](const QVariantMap&) -> QVariant {
    frmRequestFormPackage::instance().showModal();
    return {};
  });
  shell::registerOpener(shell::opener::frmCancellation, [](const QVariantMap& args) -> QVariant {
    frmCancellation& w = frmCancellation::instance();
    // RequestNum is set before the window is shown. A missing "RequestNum" argument sets it to an
    // empty string.
    w.RequestNum = args.value(QStringLiteral("RequestNum")).toString();
    w.showModal();
    return {};
  });
}

}  // namespace requests
