#include "components/search/PickList.h"
#include "components/supplies/clsDrug.h"
#include "components/supplies/clsSelvik.h"

namespace {
// The supplies can be used when their stock locations can be read.
bool canReadSupplies(db::Connection& conn) {
  try {
    conn.open(db::Statement::sql(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbInvLocation")));
    return true;
  } catch (const db::DbError&) {
    return false;
  }
}
}  // namespace

bool clsSelvik::InitConnection(std::shared_ptr<db::Connection> conn) {
  if (!conn || conn->state() == db::Connection::Closed || !canReadSupplies(*conn)) return false;
  conn_ = std::move(conn);
  return true;
}

QString clsSelvik::ShowList(QString& typed, bool, QString& locationID) {
  if (!conn_) return {};
  const QString loc = locationID;
  db::Recordset chosen;
  auto fetch = [this, loc](const QString& c) {
    return conn_->open(db::Statement::proc(QStringLiteral("BUILD_FILE..spSelvik_Items"), {loc, c.trimmed()}));
  };
  const QString title = ListTitle.isEmpty() ? QStringLiteral("Supplies") : ListTitle;
  if (!components::PickList::run(title,
                                 {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("SellingPriceIn"),
                                  QStringLiteral("OnHand")},
                                 typed, fetch, chosen))
    return {};
  return chosen.text(QStringLiteral("ItemID"));
}

bool clsDrug::InitConnect(std::shared_ptr<db::Connection> conn) {
  if (!conn || conn->state() == db::Connection::Closed || !canReadSupplies(*conn)) return false;
  item_.conn_ = std::move(conn);
  return true;
}

bool clsDrug::Item::SearchDrug(QString& code, QString& locationID) {
  if (!conn_) return false;
  db::Recordset rs =
      conn_->open(db::Statement::proc(QStringLiteral("BUILD_FILE..spMorvane_LoadItem"), {code.trimmed(), locationID.trimmed()}));
  if (rs.eof()) return false;
  ItemID = rs.text(QStringLiteral("ItemID"));
  DrugName = rs.text(QStringLiteral("ItemName"));
  Invent.SellingPriceIn = rs.field(QStringLiteral("SellingPriceIn")).toDouble();
  Invent.SellingPriceOut = rs.field(QStringLiteral("SellingPriceOut")).toDouble();
  return true;
}

void clsDrug::Item::AppendStockCard(const QVariantList& args) {
  if (!conn_) throw db::DbError(QStringLiteral("The supplies are not connected"));
  AppendStockCard(*conn_, args);
}

void clsDrug::Item::AppendStockCard(db::Connection& conn, const QVariantList& args) {
  conn.execute(db::Statement::proc(QStringLiteral("BUILD_FILE..spMorvane_AppendStockCard"), args));
}
