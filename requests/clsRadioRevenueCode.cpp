/*
 * Looks up revenue codes through one search procedure whose second argument selects the mode. Mode
 * "1" gives matching rows, "2" a count in a RecCount column, and "0" the list the picker shows.
 * Validate tries mode "1", falls back to the count and the picker, and copies the final row into
 * the members through fill. FillUpProperty fills the members from the cashier's procedure instead.
 * Every search is scoped by Globals::gstrRevenueID.
 */
#include "requests/clsRadioRevenueCode.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"

namespace requests {
namespace {
const QString kSearch = QStringLiteral("radiology..spRadio_SearchRevenueCodes");

db::Recordset search(const QString& mode, const QString& criteria) {
  return Globals::conn().open(db::Statement::proc(kSearch, {Globals::gstrRevenueID, mode, criteria}));
}

void notFound() { ui::msg(QStringLiteral("Item does not exists."), QMessageBox::Ok, ui::Icon::Exclamation); }
}  // namespace

db::Statement clsRadioRevenueCode::SearchCount() const {
  return db::Statement::proc(kSearch, {Globals::gstrRevenueID, QStringLiteral("2"), searchCriteria_});
}

db::Statement clsRadioRevenueCode::SearchQuery() const {
  return db::Statement::proc(kSearch, {Globals::gstrRevenueID, QStringLiteral("0"), QStringLiteral("##")});
}

bool clsRadioRevenueCode::Validate(const QString& typed) {
  db::Recordset exact = search(QStringLiteral("1"), typed);
  // Anything but a single row, such as two partial matches, goes on to the count; a count of zero
  // or less stops with the message.
  if (exact.recordCount() != 1) {
    const db::Recordset count = search(QStringLiteral("2"), typed);
    if (count.field(QStringLiteral("RecCount")).toInt() <= 0) {
      notFound();
      return false;
    }
    frmSearch& picker = frmSearch::instance();
    picker.SearchCaption = SearchCaption();
    picker.Criteria = typed;
    picker.Query = SearchQuery();
    picker.showModal();
    if (!picker.Valid) return false;
    // The picker's ResultCode is searched in mode "1" again, so the members come from the same
    // procedure as a direct hit.
    exact = search(QStringLiteral("1"), picker.ResultCode);
    // A code picked from the list that is gone by now counts as not found.
    if (exact.eof()) {
      notFound();
      return false;
    }
  }
  fill(exact, true);
  return true;
}

void clsRadioRevenueCode::FillUpProperty(const QString& strItemID) {
  const db::Recordset rs = Globals::conn().open(db::Statement::proc(
      QStringLiteral("radiology..spCash_SearchRevenueCodes"), {Globals::gstrRevenueID, QStringLiteral("1"), strItemID}));
  fill(rs, false);
}

void clsRadioRevenueCode::fill(const db::Recordset& rs, bool withInventoryCode) {
  revenueID_ = rs.text(QStringLiteral("RevenueID"));
  revenue_ = rs.text(QStringLiteral("Revenue"));
  locationID_ = rs.text(QStringLiteral("LocationID"));
  // FillUpProperty passes false, so InventoryCode keeps whatever an earlier Validate set.
  if (withInventoryCode) inventoryCode_ = rs.text(QStringLiteral("InvCode"));
  withItems_ = rs.text(QStringLiteral("WithItems"));
  accountCode_ = rs.text(QStringLiteral("AccountCode"));
  groupCode_ = rs.text(QStringLiteral("GroupCode"));
  searchInventory_ = rs.field(QStringLiteral("SearchInventory")).toBool();
  cashCommunication_ = rs.field(QStringLiteral("CashCommunication")).toBool();
}

clsRadioRevenueCode& gRevenueCode() { return ui::SingleInstance<clsRadioRevenueCode>::instance(); }

}  // namespace requests
