#pragma once
#include <QString>
#include <functional>

#include "platform/db/Connection.h"

// A patient as the record search component gives it (in-patient or out-patient list). AdmDate
// and DcrDate are the admission (registration) and discharge moments as the database holds
// them, AdmTime and DcrTime their times of day ("hh:mm AM"); each empty when there is none.
struct TarnelPatient {
  QString HospitalNumber, IdNumber, AccountNum, BillingDate, RoomID, RoomClassID, AdmDate, AttendingDrID, AttendingDr,
      LastName, FirstName, MiddleName, BirthDate, Age, Sex, CivilStatus, HouseStreet, Barangay, Town, Province, Company,
      CompanyClassID, AdmTime, DcrDate, DcrTime;
  static TarnelPatient fromRow(const db::Recordset& rs);
};

// A file number as the record search component gives it: the number, its control number,
// and the patient it was issued to.
struct TarnelFileNum {
  QString FileNum, ControlNum, HospNum, LastName, FirstName, MiddleName;
  static TarnelFileNum fromRow(const db::Recordset& rs);
};

// A coded interpretation as the record search component gives it: a ready-made result text.
struct TarnelInterpretation {
  QString Code, Description, Interpretation;
  static TarnelInterpretation fromRow(const db::Recordset& rs);
};

// A section and an employee as the record search component's lists give them.
struct TarnelSection {
  QString SectionID, SectionName;
};
struct TarnelEmployee {
  QString EmployeeID, LastName, FirstName, MiddleName;
};

// The record search component: patient, registration and file-number look-ups with their lists.
class clsTarnel {
 public:
  enum ListType {
    CodedInterpretations = 201,
    Sections = 202,
    Employees = 203,
    OutPatients = 204,
    InPatients = 205,
    FileNumbers = 206
  };

  void Initialize_Classes() { initialised_ = true; }
  // Where the lists' connection comes from: asked again at each look-up, so that after an
  // unlock they read through the new log-in's connection.
  void InitConnection(std::function<db::Connection&()> connection) { connection_ = std::move(connection); }
  QString Hospital;
  QString RevenueID;
  // The section of the department whose records a list shows (coded interpretations).
  QString SectionID;

  // Shows the list of `listType` for `criterion` and lets the user choose; true when a
  // patient was chosen (then read Outpatient() or Inpatient(); for the file-number list,
  // whose criterion is a last name and which lists the numbers of RevenueID, FileNum).
  bool PatientListing(const QString& criterion, int listType, bool searchNow = true);
  // Whether the file number exists under RevenueID (any department while RevenueID is
  // empty); when it does, FileNum holds its latest issue.
  bool FileNumFound(const QString& fileNum);
  // Shows the list of `listType` for `criterion` and lets the user choose; true when one was
  // chosen, which then stands in Interpretation (coded interpretations: those of RevenueID and
  // SectionID whose code or description begins with `criterion`), Section or Employee.
  bool SearchListing(const QString& criterion, int listType, bool searchNow = true);
  TarnelInterpretation Interpretation;
  TarnelSection Section;
  TarnelEmployee Employee;
  TarnelFileNum FileNum;
  const TarnelPatient& Outpatient() const { return outpatient_; }
  const TarnelPatient& Inpatient() const { return inpatient_; }

  db::Connection& connection() const;
  bool isInitialised() const { return initialised_ && connection_ != nullptr; }

 private:
  std::function<db::Connection&()> connection_;
  bool initialised_ = false;
  TarnelPatient outpatient_, inpatient_;
};
