#pragma once
#include <QString>

namespace requests {

// The examination master record of the department: one examination loaded by its code,
// with its name, five rates, status, section, report group and classification; and whether
// an item is charged at a fixed rate.
// An instance reads on the current user's connection, asked at each read (after an unlock,
// the new log-in's).
class clsLoadExam {
 public:
  // The revenue ID the caller works for; kept, read by nothing.
  void setRevenueID(const QString& id) { revenueID_ = id; }

  // Loads the examination `examID`. Not found: Found() is false and every other member
  // keeps what it held.
  void LoadExam(const QString& examID);
  // True when the item is charged at a fixed rate: anything but an item of "WC" whose
  // Fixrate is exactly "N" (an item not in the master file included).
  bool ISExamFixRate(const QString& strExamRevenueID, const QString& strExamItemID);

  const QString& ExamID() const { return examID_; }
  const QString& Exam() const { return exam_; }
  double RateA() const { return rates_[0]; }
  double RateB() const { return rates_[1]; }
  double RateC() const { return rates_[2]; }
  double RateD() const { return rates_[3]; }
  double RateE() const { return rates_[4]; }
  const QString& Status() const { return status_; }
  bool Found() const { return found_; }
  // The examination's section (code and name), report group (number and name) and
  // classification ("A" examination, "B" professional fee, "C" other charges); empty where
  // the examination has none.
  const QString& SectionID() const { return sectionID_; }
  const QString& Section() const { return section_; }
  const QString& ReportGroup() const { return reportGroup_; }
  const QString& ReportGroupName() const { return reportGroupName_; }
  const QString& Classification() const { return classification_; }

 private:
  QString revenueID_;
  QString examID_, exam_, status_, sectionID_, section_, reportGroup_, reportGroupName_, classification_;
  double rates_[5] = {0, 0, 0, 0, 0};
  bool found_ = false;
};

// The shared examination record, made on first use.
clsLoadExam& gLoadExam();

}  // namespace requests
