#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db/Connection.h"

// The drug component: one supply with its price, and stock-card posting.
class clsDrug {
 public:
  struct Inventory {
    double SellingPriceIn = 0;   // to admitted patients
    double SellingPriceOut = 0;  // to the others
  };
  class Item {
   public:
    // Loads the supply `code` of stock location `locationID`; true when found.
    bool SearchDrug(QString& code, QString& locationID);
    QString DrugName;
    QString ItemID;
    Inventory Invent;
    // Posts one stock-card line; the 22 arguments in the component's order.
    void AppendStockCard(const QVariantList& args);
    // The same line posted on `conn` (the caller's, inside its transaction).
    void AppendStockCard(db::Connection& conn, const QVariantList& args);

   private:
    friend class clsDrug;
    std::function<db::Connection&()> connection_;
  };

  // Takes where the connection comes from, asked again at each use (after an unlock the
  // supplies read and post through the new log-in's connection), and checks that the
  // supplies can be read; false when not.
  bool InitConnect(std::function<db::Connection&()> connection);
  Item& Drug() { return item_; }

 private:
  Item item_;
};
