#pragma once
#include <QDir>
#include <QString>
#include <memory>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/SqliteConnection.h"

namespace testing_support {

// Opens a test's data: an embedded data folder, or a database on a server given by its
// connection string. Embedded test data is thrown away afterwards, so its writes skip the
// disk syncs unless `syncs` is true.
inline std::shared_ptr<db::Connection> openLocation(const QString& location, bool syncs = false) {
  if (QDir(location).exists()) {
    auto c = std::make_shared<db::SqliteConnection>(location, db::catalogueFor(db::definitionsDir()));
    if (!syncs) c->skipDiskSyncs();
    return c;
  }
  return db::connectServer(location, db::definitionsDir());
}

}  // namespace testing_support
