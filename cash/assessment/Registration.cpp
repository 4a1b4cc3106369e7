/*
 * Registers the assessment windows' openers. Three show their window modally through showsModal;
 * the discharge notice and patient clearance use their own handlers to exchange values with the
 * caller.
 */
#include "cash/assessment/Registration.h"

#include "cash/assessment/frmAssess.h"
#include "cash/assessment/frmAssessStatus.h"
#include "cash/assessment/frmDischargeNotice.h"
#include "cash/assessment/frmScheduling.h"
#include "shell/Openers.h"

namespace cash::assessment {

void registerOpeners() {
  shell::registerOpener(shell::opener::frmAssess, shell::showsModal<frmAssess>());
  shell::registerOpener(shell::opener::frmAssessStatus, shell::showsModal<frmAssessStatus>());
  shell::registerOpener(shell::opener::frmScheduling, shell::showsModal<frmScheduling>());
  // After the modal notice closes, its Valid flag and IDNum go back to the caller as a map.
  shell::registerOpener(shell::opener::frmDischargeNotice, [](const QVariantMap&) -> QVariant {
    frmDischargeNotice& w = frmDischargeNotice::instance();
    w.showModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid}, {QStringLiteral("IDNum"), w.IDNum}};
  });
  shell::registerOpener(shell::opener::frmClearPatient, [](const QVariantMap& args) -> QVariant {
    frmClearPatient& w = frmClearPatient::instance();
    // The caller's IDNum is set before showModal so the window opens on that patient. The opener
    // returns an empty value.
    w.IDNum = args.value(QStringLiteral("IDNum")).toString();
    w.showModal();
    return {};
  });
}

}  // namespace cash::assessment
