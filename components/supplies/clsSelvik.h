#pragma once
#include <QString>
#include <memory>

#include "platform/db/Connection.h"

// The supplies list component: lists the supplies of a stock location.
class clsSelvik {
 public:
  // Takes the connection and checks that the supplies can be read; false when not.
  bool InitConnection(std::shared_ptr<db::Connection> conn);
  QString ListTitle;
  bool DrugsORCSR = false;
  // Shows the supplies of `locationID` matching `typed`; gives the chosen item code, or
  // empty when the user gave up.
  QString ShowList(QString& typed, bool searchNow, QString& locationID);

 private:
  std::shared_ptr<db::Connection> conn_;
};
