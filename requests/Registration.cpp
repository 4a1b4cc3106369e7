#include "requests/Registration.h"

#include "requests/ChargePatientEntry.h"
#include "requests/frmInPatient.h"
#include "shell/Openers.h"

namespace requests {

void registerOpeners() {
  shell::registerOpener(QStringLiteral("frmInPatient"), [](const QVariantMap&) -> QVariant {
    frmInPatient::instance().showModal();
    return {};
  });
  shell::registerOpener(QStringLiteral("cmdCharge"), [](const QVariantMap&) -> QVariant {
    ChargePatientEntry();
    return {};
  });
}

}  // namespace requests
