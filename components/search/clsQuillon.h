#pragma once
#include <QString>
#include <functional>

#include "platform/db/Connection.h"

// The code search component: doctor, item and address look-ups with their lists.
class clsQuillon {
 public:
  enum ListType { Addresses = 0, Doctors = 1, Items = 21 };

  struct Doctor {
    QString ResultCode, LastName, FirstName, MiddleName;
  };
  struct OtherRevenue {
    QString ResultCode, OtherRevenue, Fixrate;
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0;
  };
  struct CTExam {
    double RateF = 0;
  };
  struct Address {
    QString ResultCode, Town, Province;
  };

  QString MTS_Server;
  bool SearchMode = false;
  QString CompanyName;
  QString OtherSectionID;
  void Initialize_Classes() { initialised_ = true; }
  // Where the lists' connection comes from: asked again at each look-up, so that after an
  // unlock they read through the new log-in's connection.
  void setConnection(std::function<db::Connection&()> connection) { connection_ = std::move(connection); }

  // Looks up `criterion` in list `listType`: a code that matches exactly one record is
  // taken at once, anything else opens the list. True when a record was chosen.
  bool SearchListing(const QString& criterion, int listType);

  Doctor DoctorRecord;
  OtherRevenue OtherRevenueRecord;
  CTExam CTExamRecord;
  Address AddressRecord;

  db::Connection& connection() const;

 private:
  std::function<db::Connection&()> connection_;
  bool initialised_ = false;
};
