/*
 * Connects the supplies components and runs their look-ups. A connection source is accepted only
 * after a test read of the stock locations, and it is then asked again at each list, item load and
 * stock-card post.
 */
#include "components/search/PickList.h"
#include "components/supplies/clsDrug.h"
#include "components/supplies/clsSelvik.h"

namespace {
// The supplies can be used when their stock locations can be read.
bool canReadSupplies(db::Connection& conn) {
  // Any DbError from the count means the supplies cannot be used; other exceptions pass to the
  // caller.
  try {
    conn.open(db::Statement::sql(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbInvLocation")));
    return true;
  } catch (const db::DbError&) {
    return false;
  }
}

// The connection that `connection` gives can be used for the supplies.
bool usable(const std::function<db::Connection&()>& connection) {
  if (!connection) return false;
  db::Connection& conn = connection();
  // Calls the source once now; a Closed connection fails before any query is tried.
  return conn.state() != db::Connection::Closed && canReadSupplies(conn);
}
}  // namespace

bool clsSelvik::InitConnection(std::function<db::Connection&()> connection) {
  // On failure the source taken earlier stays in place.
  if (!usable(connection)) return false;
  connection_ = std::move(connection);
  return true;
}

QString clsSelvik::ShowList(QString& typed, bool, QString& locationID) {
  if (!connection_) return {};
  const QString loc = locationID;
  db::Recordset chosen;
  // The location is copied at call time; each search trims the typed text.
  auto fetch = [this, loc](const QString& c) {
    return connection_().open(db::Statement::proc(QStringLiteral("BUILD_FILE..spSelvik_Items"), {loc, c.trimmed()}));
  };
  const QString title = ListTitle.isEmpty() ? QStringLiteral("Supplies") : ListTitle;
  if (!components::PickList::run(title,
                                 {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("SellingPriceIn"),
                                  QStringLiteral("OnHand")},
                                 typed, fetch, chosen))
    return {};
  // Empty when no source was taken or the user cancelled; otherwise the ItemID of the picked row.
  return chosen.text(QStringLiteral("ItemID"));
}

bool clsDrug::InitConnect(std::function<db::Connection&()> connection) {
  if (!usable(connection)) return false;
  // Stored in the item through friendship, so the Item that Drug() returns loads and posts through
  // this source.
  item_.connection_ = std::move(connection);
  return true;
}

bool clsDrug::Item::SearchDrug(QString& code, QString& locationID) {
  if (!connection_) return false;
  db::Recordset rs = connection_().open(
      db::Statement::proc(QStringLiteral("BUILD_FILE..spMorvane_LoadItem"), {code.trimmed(), locationID.trimmed()}));
  if (rs.eof()) return false;
  ItemID = rs.text(QStringLiteral("ItemID"));
  DrugName = rs.text(QStringLiteral("ItemName"));
  Invent.SellingPriceIn = rs.field(QStringLiteral("SellingPriceIn")).toDouble();
  Invent.SellingPriceOut = rs.field(QStringLiteral("SellingPriceOut")).toDouble();
  return true;
}

void clsDrug::Item::AppendStockCard(const QVariantList& args) {
  // Unlike the loaders, which return false or empty, posting without a source throws.
  if (!connection_) throw db::DbError(QStringLiteral("The supplies are not connected"));
  AppendStockCard(connection_(), args);
}

void clsDrug::Item::AppendStockCard(db::Connection& conn, const QVariantList& args) {
  conn.execute(db::Statement::proc(QStringLiteral("BUILD_FILE..spMorvane_AppendStockCard"), args));
}
