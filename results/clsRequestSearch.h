#pragma once
#include <QString>

// The pending-request look-up: finds one examination request of the department and hands
// its fields to the caller. Create one per search, set RevenueID (and CancelMode for the
// requests that can be cancelled), call Validate, and on true read the request's fields.
//
// Validate first asks for the request whose number is the criteria; when there is none it
// shows the request list, where the user searches by last name or slip number and picks
// one. A request found leaves gstrFormType empty.
class clsRequestSearch {
 public:
  bool Validate(const QString& Criteria);

  QString RevenueID;
  bool CancelMode = false;

  // The found request (empty until a Validate returns true; a false one changes nothing).
  const QString& RequestNum() const { return requestNum_; }
  const QString& RefNum() const { return refNum_; }
  const QString& HospNum() const { return hospNum_; }
  const QString& IDNum() const { return idNum_; }
  const QString& ExamID() const { return examID_; }
  const QString& Exam() const { return exam_; }
  // No search fills it: always empty.
  const QString& SectionID() const { return sectionID_; }
  const QString& DoctorID() const { return doctorID_; }
  const QString& Status() const { return status_; }
  // The request's date as "MM/dd/yyyy" and its time as "hh:mm AM/PM"; empty without one.
  const QString& TransDate() const { return transDate_; }
  const QString& TransTime() const { return transTime_; }

 private:
  QString procedure() const;

  QString requestNum_, refNum_, hospNum_, idNum_, examID_, exam_, sectionID_, doctorID_, status_, transDate_,
      transTime_;
};

// Puts the search into the opener registry as "clsRequestSearch" (the main window's request
// cancellation): args RevenueID, CancelMode, Criteria; result Valid and, when it is true,
// every member above by its name.
void registerRequestSearchOpener();
