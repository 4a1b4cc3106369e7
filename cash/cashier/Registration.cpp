#include "cash/cashier/Registration.h"

#include "cash/cashier/frmCancelChargeSlip.h"
#include "cash/cashier/frmCashList.h"
#include "cash/cashier/frmChargeslipsetting.h"
#include "cash/cashier/frmReprint.h"
#include "cash/cashier/frmTransaction.h"
#include "cash/cashier/frmVerifySlip.h"
#include "shell/Openers.h"

namespace cash::cashier {

namespace {
template <class W>
shell::Opener showsModal() {
  return [](const QVariantMap&) -> QVariant {
    W::instance().showModal();
    return {};
  };
}
}  // namespace

void registerOpeners() {
  shell::registerOpener(shell::opener::frmCashList, showsModal<frmCashList>());
  shell::registerOpener(shell::opener::frmTransaction, showsModal<frmTransaction>());
  shell::registerOpener(shell::opener::frmChargeslipsetting, showsModal<frmChargeslipsetting>());
  shell::registerOpener(shell::opener::frmReprint, showsModal<frmReprint>());
  shell::registerOpener(shell::opener::frmVerifySlip, showsModal<frmVerifySlip>());
  shell::registerOpener(shell::opener::frmCancelChargeSlip, [](const QVariantMap& args) -> QVariant {
    frmCancelChargeSlip& w = frmCancelChargeSlip::instance();
    auto text = [&](const char* name) { return args.value(QLatin1String(name)).toString(); };
    w.HospNum = text("HospNum");
    w.IDNum = text("IDNum");
    w.RefNum = text("RefNum");
    w.TransDate = text("TransDate");
    w.RoomID = text("RoomID");
    w.showModal();
    return {};
  });
}

}  // namespace cash::cashier
