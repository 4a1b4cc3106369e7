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
// `catalogue` replaces the procedures of the definitions (tests' own procedures).
inline std::shared_ptr<db::Connection> openLocation(const QString& location, bool syncs = false,
                                                    std::shared_ptr<const db::ProcedureCatalogue> catalogue = {}) {
  const QString defs = db::definitionsDir();
  if (QDir(location).exists()) {
    auto c = std::make_shared<db::SqliteConnection>(location, catalogue ? catalogue : db::catalogueFor(defs));
    if (!syncs) c->skipDiskSyncs();
    return c;
  }
  if (!catalogue) return db::connectServer(location, defs);
  return std::make_shared<db::PgConnection>(location, catalogue, db::serverVariantsFor(defs), db::schemaModelFor(defs));
}

}  // namespace testing_support
