#pragma once
#include <QString>

#include "platform/db/Statement.h"

namespace db {
class Recordset;
}

namespace requests {

// The revenue-code look-up of the charge grids: turns what the user typed in a Department
// cell into a revenue code (the department itself, readers' fees, a supply department) and
// holds that code's record. An exact code is taken at once; otherwise the matching codes are
// counted and, when there are any, the user picks one in the code picker.
class clsRadioRevenueCode {
 public:
  // True when a revenue code was found or picked; the members then describe it. False
  // leaves them as they were.
  bool Validate(const QString& typed);
  // Fills the members from the cashier's look-up of `strItemID` (all but InventoryCode).
  void FillUpProperty(const QString& strItemID);

  const QString& RevenueID() const { return revenueID_; }
  const QString& Revenue() const { return revenue_; }
  const QString& LocationID() const { return locationID_; }
  const QString& InventoryCode() const { return inventoryCode_; }
  const QString& WithItems() const { return withItems_; }
  const QString& AccountCode() const { return accountCode_; }
  const QString& GroupCode() const { return groupCode_; }
  bool SearchInventory() const { return searchInventory_; }
  bool CashCommunication() const { return cashCommunication_; }
  // Nothing sets it: always empty.
  const QString& SearchCriteria() const { return searchCriteria_; }

  // The count search, the list search of the picker and the picker's caption.
  db::Statement SearchCount() const;
  db::Statement SearchQuery() const;
  QString SearchCaption() const { return QStringLiteral("Revenue Codes"); }

 private:
  void fill(const db::Recordset& rs, bool withInventoryCode);

  QString revenueID_, revenue_, locationID_, inventoryCode_, withItems_, accountCode_, groupCode_, searchCriteria_;
  bool searchInventory_ = false;
  bool cashCommunication_ = false;
};

// The shared revenue-code look-up, made on first use.
clsRadioRevenueCode& gRevenueCode();

}  // namespace requests
