/*
 * Registers each cashier window under its opener name. Most are shown modally and read no
 * arguments. frmCancelChargeSlip and frmDateRange first copy their inputs from the opener's
 * argument map onto the window's single instance. Every opener here returns an empty QVariant.
 */
#include "cash/cashier/Registration.h"

#include "cash/cashier/frmCancelChargeSlip.h"
#include "cash/cashier/frmCashList.h"
#include "cash/cashier/frmCensus.h"
#include "cash/cashier/frmChargeslipsetting.h"
#include "cash/cashier/frmDateRange.h"
#include "cash/cashier/frmDaily.h"
#include "cash/cashier/frmLedger.h"
#include "cash/cashier/frmReprint.h"
#include "cash/cashier/frmTransaction.h"
#include "cash/cashier/frmVerifySlip.h"
#include "shell/Openers.h"

namespace cash::cashier {

void registerOpeners() {
  shell::registerOpener(shell::opener::frmCashList, shell::showsModal<frmCashList>());
  shell::registerOpener(shell::opener::frmTransaction, shell::showsModal<frmTransaction>());
  shell::registerOpener(shell::opener::frmChargeslipsetting, shell::showsModal<frmChargeslipsetting>());
  shell::registerOpener(shell::opener::frmReprint, shell::showsModal<frmReprint>());
  shell::registerOpener(shell::opener::frmVerifySlip, shell::showsModal<frmVerifySlip>());
  shell::registerOpener(shell::opener::frmCancelChargeSlip, [](const QVariantMap& args) -> QVariant {
    frmCancelChargeSlip& w = frmCancelChargeSlip::instance();
    // A missing key reads as an empty string, so the matching box opens empty.
    auto text = [&](const char* name) { return args.value(QLatin1String(name)).toString(); };
    w.HospNum = text("HospNum");
    w.IDNum = text("IDNum");
    w.RefNum = text("RefNum");
    w.TransDate = text("TransDate");
    w.RoomID = text("RoomID");
    // The fields are set on the shared instance before it is shown; its formLoad fills the boxes
    // from them.
    w.showModal();
    return {};
  });
  shell::registerOpener(shell::opener::frmDateRange, [](const QVariantMap& args) -> QVariant {
    frmDateRange& w = frmDateRange::instance();
    // ReportCode is the only argument this window takes.
    w.ReportCode = args.value(QStringLiteral("ReportCode")).toString();
    w.showModal();
    return {};
  });
  // The daily reports, the in-patient census and the patient's ledger.
  shell::registerOpener(shell::opener::frmDaily, shell::showsModal<frmDaily>());
  shell::registerOpener(shell::opener::frmCensus, shell::showsModal<frmCensus>());
  shell::registerOpener(shell::opener::frmLedger, shell::showsModal<frmLedger>());
}

}  // namespace cash::cashier
