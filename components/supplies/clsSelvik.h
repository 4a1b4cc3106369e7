#pragma once
#include <QString>
#include <functional>

#include "platform/db/Connection.h"

// The supplies list component: lists the supplies of a stock location.
class clsSelvik {
 public:
  // Takes where the connection comes from, asked again at each use (after an unlock the
  // supplies read through the new log-in's connection), and checks that the supplies can be
  // read; false when not.
  bool InitConnection(std::function<db::Connection&()> connection);
  QString ListTitle;
  bool DrugsORCSR = false;
  // Shows the supplies of `locationID` matching `typed`; gives the chosen item code, or
  // empty when the user gave up.
  QString ShowList(QString& typed, bool searchNow, QString& locationID);

 private:
  std::function<db::Connection&()> connection_;
};
