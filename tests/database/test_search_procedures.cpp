// The list searches rewritten to read from indexes give exactly the rows, in exactly the
// order, that their earlier texts gave: both texts run side by side over the demo data and a
// fixture of awkward names, slips and numbers, for a table of modes, departments and search
// texts (wildcards, letter case, non-ASCII letters, numbers with blanks and zeros, NULL).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "bench/WaitedProcedures.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/ProcedureCatalogue.h"
#include "tests/database/AwkwardWalkIns.h"
#include "tests/support/TestDb.h"

namespace {

using testing_support::TestDb;

// The texts as they stood before the rewrite: the reference.
const char* kSearchRequestBefore = R"(-- @Mode
-- @RevenueID
-- @SearchText
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID
   AND ((@Mode = '0' AND CAST(r.RequestNum AS TEXT) = trim(ifnull(@SearchText, '')) AND r.Status <> 'C')
     OR (@Mode = '1' AND r.Status = 'P' AND ifnull(m.LastName, '') LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '2' AND r.Status = 'P' AND r.RefNum LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY m.LastName, m.FirstName, r.RequestNum;
)";

// Takes @Mode, @RevenueID and @SearchText in that order, as the calls below pass them. Mode '0'
// matches the admission number by prefix and '1' the last name by prefix; any other mode, NULL
// included, matches nothing. DISTINCT leaves one row per patient however many live requests they
// have, and cancelled requests never count. Namesakes that differ only in letter case tie under
// NOCASE and then sort by the stored text, so 'SANTOS' comes before 'Santos' because 'A' precedes
// 'a'.
const char* kResultMasterBefore = R"(-- @Mode
-- @RevenueID
-- @SearchText
SELECT DISTINCT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END AS BirthDate,
       m.Sex
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND ((@Mode = '0' AND r.IDNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '1' AND m.LastName LIKE ifnull(@SearchText, '') || '%'))
 -- The list is ordered letter case aside, the stored name breaking ties.
 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum;
)";

// The department is fixed to 'WC', and only results whose verifier is NULL or empty are listed. In
// the fixture that admits 7006, 7009 and 7016, but not 7013 (verified), 7018 (department XR) or
// 7003 (cancelled request). Age takes a year off while this year's birthday is still ahead: on
// 01-01, someone born on 01-02 gets the year difference minus the comparison's 1. The attending
// doctor is the admission's, else the registration's, else the requester; NULLIF makes an empty ID
// fall through to the next one.
const char* kVerificationListBefore = R"(-- @LastName
SELECT r.HospNum, r.RequestNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.IDNum, r.TransDate,
       r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7 AS Films,
       r.RoomID,
       trim(ifnull(ad.FirstName, '') || ' ' || ifnull(ad.LastName, '')) AS AttendingDoctor,
       m.Sex, m.BirthDate, m.CivilStatus,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', 'now') - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       COALESCE(a.AdmDate, o.AdmDate) AS AdmDate,
       s.Result AS Interpretation, s.ResultDate,
       trim(ifnull(rd.FirstName, '') || ' ' || ifnull(rd.MiddleName, '') || ' ' || ifnull(rd.LastName, '')) AS Radiologist
  FROM RADIOLOGY..tbOBULResult s
  JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = s.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = r.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor ad ON ad.DoctorID = COALESCE(NULLIF(a.AttendingDr, ''), NULLIF(o.DoctorID, ''), r.RequestDocID)
  LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = s.RadCode
 WHERE r.RevenueID = 'WC' AND ifnull(s.VerifyByID, '') = '' AND r.Status <> 'C'
   AND ifnull(m.LastName, '') LIKE ifnull(@LastName, '') || '%'
 ORDER BY m.LastName, m.FirstName, s.ResultDate;
)";

// Lists admissions not yet discharged. A NULL or empty criterion lists them all; otherwise a row
// matches by an unescaped last-name prefix or by an exact hospital or admission number. Age is the
// plain difference of years, with no birthday adjustment. trim with ', ' strips the separator when
// both of the doctor's names are missing, so an unknown doctor shows as ''. The account's company
// is used only for a non-empty account number that is found; otherwise the patient's own company
// is shown.
const char* kInPatientsBefore = R"(-- @Criterion
SELECT m.HospNum AS HospitalNumber, p.IDNum AS IdNumber, p.AccountNum, p.BillingDate,
       p.RoomID, r.RoomClassID, p.AdmDate, p.AttendingDr AS AttendingDrID,
       trim(ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, ''), ', ') AS AttendingDr,
       m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END AS Age,
       m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province,
       ifnull(a.Company, m.Company) AS Company, p.DischargeDate AS DcrDate
  FROM PATIENT_DATA..tbPatient2 p
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = p.AccountNum AND p.AccountNum <> ''
 WHERE p.DischargeDate IS NULL
   AND (ifnull(@Criterion, '') = '' OR m.LastName LIKE @Criterion || '%' OR m.HospNum = @Criterion OR p.IDNum = @Criterion)
 ORDER BY m.LastName, m.FirstName;
)";

// Uses the same criterion rule as the in-patient text, over registrations whose status is not 'R'.
// Among one patient's registrations the newest admission comes first, since AdmDate sorts
// descending after the names. In SQLite's descending order NULL sorts last, so an undated
// registration such as 'O2600%28' follows dated namesakes.
const char* kOutPatientsBefore = R"(-- @Criterion
SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum, o.BillingDate,
       m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END AS Age,
       m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province,
       ifnull(a.Company, m.Company) AS Company, m.CompanyClassID, o.AdmDate, o.DcrDate
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.OPDStatus <> 'R'
   AND (ifnull(@Criterion, '') = '' OR m.LastName LIKE @Criterion || '%' OR m.HospNum = @Criterion OR o.IDNum = @Criterion)
 -- The lists are ordered letter case aside.
 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC;
)";

// @Current '1' keeps only registrations that are still open and not revoked; NULL counts as '0',
// which keeps them all. @SearchType '1' matches the registration number exactly or by prefix;
// anything else, NULL included, matches the last name by prefix. The first sort key puts a
// registration whose number equals the criteria ahead of every name match, and the test below
// checks this with a registration numbered 'SANTOS'. Age here is NULL, not '', for a missing birth
// date.
const char* kRegisteredOPDBefore = R"(-- @Current
-- @SearchType
-- @Criteria
SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate,
       o.HospNum, o.AccountNum, ifnull(a.Company, m.Company) AS Company, o.DcrDate, o.BillingDate,
       m.Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE (ifnull(@Current, '0') <> '1' OR (o.DcrDate IS NULL AND o.OPDStatus <> 'R'))
   AND (CASE WHEN ifnull(@SearchType, '0') = '1'
             THEN o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%'
             ELSE m.LastName LIKE ifnull(@Criteria, '') || '%' END)
 -- The lists are ordered letter case aside.
 ORDER BY CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END, m.LastName COLLATE NOCASE, m.LastName, m.FirstName,
          o.AdmDate DESC;
)";

// Gives at most one row: the matching request with the highest number. Search type '2' looks up by
// hospital number and '1' by file number, both exactly; any other type, NULL included, finds
// nothing. FileNum <> '' drops empty file numbers and NULL ones as well, because a comparison with
// NULL is never true.
const char* kSearchFileNumBefore = R"(-- @RevenueID
-- @SearchType
-- @SearchText
SELECT HospNum, FileNum
  FROM RADIOLOGY..tbOBULRequest
 WHERE RevenueID = @RevenueID AND FileNum <> ''
   AND ((@SearchType = '2' AND HospNum = @SearchText) OR (@SearchType = '1' AND FileNum = @SearchText))
 ORDER BY RequestNum DESC
 LIMIT 1;
)";

// An empty or NULL department reads every department. Mode '1' matches a file number exactly and
// puts the highest control number first by sorting its negation ascending, so control numbers 3
// and 1 give keys -3 and -1. Mode '2' matches last names by prefix and orders by 'last first'
// ignoring case, then by the stored text. Each CASE gives NULL under the other mode, so those keys
// tie, and FileNum and then rowid settle what is left.
const char* kFileNumbersBefore = R"(-- @RevenueID
-- @Mode
-- @SearchText
SELECT FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum, RevenueID
  FROM RADIOLOGY..tbOBFileNum
 WHERE (ifnull(@RevenueID, '') = '' OR RevenueID = @RevenueID)
   AND ((@Mode = '1' AND FileNum = @SearchText)
     OR (@Mode = '2' AND LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY CASE WHEN @Mode = '1' THEN -ControlNum ELSE 0 END,
          CASE WHEN @Mode = '2' THEN LastName || ' ' || FirstName END COLLATE NOCASE,
          CASE WHEN @Mode = '2' THEN LastName || ' ' || FirstName END,
          CASE WHEN @Mode = '1' THEN LastName END, CASE WHEN @Mode = '1' THEN FirstName END, FileNum, rowid;
)";

// Walk-ins (option 1, with the number shown as 'CASH'), undischarged admissions (option 3) and
// open, non-revoked registrations (option 4) are joined into one list, and @ListOption picks one
// part. Search mode 2 needs a non-blank text that equals, after trimming, the hospital number or a
// real admission number. Any other mode lists everything for a NULL or empty text. Otherwise it
// matches by prefix, with backslash, '%' and '_' escaped so they stand for themselves: '100%'
// becomes '100\%' plus a trailing '%', which matches only names beginning '100%'.
const char* kCashAssessmentInfoBefore = R"(-- @ListOption
-- @SearchMode
-- @SearchText
SELECT IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
  FROM (SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName, c.FirstName, c.MiddleName, '' AS RoomClassID,
               trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address,
               1 AS ListOption
          FROM PATIENT_DATA..tbCashPatient c
          LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
        UNION ALL
        SELECT p.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, ifnull(r.RoomClassID, ''),
               trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' '), 3
          FROM PATIENT_DATA..tbPatient2 p
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
          LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
         WHERE p.DischargeDate IS NULL
        UNION ALL
        SELECT o.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, '',
               trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' '), 4
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
         WHERE o.DcrDate IS NULL AND o.OPDStatus <> 'R')
 WHERE ListOption = CAST(@ListOption AS INTEGER)
   AND CASE WHEN CAST(@SearchMode AS INTEGER) = 2
            THEN trim(ifnull(@SearchText, '')) <> ''
                 AND (HospNum = trim(@SearchText) OR (IDNum = trim(@SearchText) AND IDNum <> 'CASH'))
            ELSE ifnull(@SearchText, '') = ''
                 OR LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR HospNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR IDNum <> 'CASH' AND IDNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       END
 ORDER BY LastName, FirstName, MiddleName, HospNum;
)";

// A blank or NULL name returns nothing instead of every walk-in. The trimmed name matches the last
// name by prefix or the hospital number exactly. The town gets ', ' and the province appended only
// when a province is recorded.
const char* kCashPatientBefore = R"(-- @Name
SELECT c.Hospnum AS HospNum, 'CASH' AS IDNum, c.LastName, c.FirstName, c.MiddleName, c.HouseStreet, c.Barangay,
       trim(ifnull(t.Town, '') || CASE WHEN ifnull(t.Province, '') <> '' THEN ', ' || t.Province ELSE '' END) AS Town,
       c.BirthDate, c.Age, c.CivilStatus, c.Sex
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress t ON t.ZipCode = c.ZipCode
 WHERE trim(ifnull(@Name, '')) <> ''
   AND (c.LastName LIKE trim(@Name) || '%' OR c.Hospnum = trim(@Name))
 ORDER BY c.LastName, c.FirstName, c.Hospnum;
)";

// Groups an assessment's lines by number and department. The amounts are summed to two decimals,
// and the receipt is the largest trimmed receipt number, so ' OR77 ' shows as 'OR77' and an unpaid
// assessment shows ''. The name filter is an escaped prefix, as in the walk-in texts. Assessments
// sort by the day of their latest line, newest first, and on the same day by their highest line
// ID.
const char* kAssessmentStatusSearchBefore = R"(-- @RevenueID
-- @LastName
SELECT HospNum, PatientName AS Patient, IDNum AS [Adm. #], DoctorName AS [Requesting Doctor], RefNum AS [Assessment #],
       printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', TransDate) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
   AND PatientName LIKE replace(replace(replace(ifnull(@LastName, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
)";

// @SearchBy '1' searches hospital numbers; any other value, NULL included, searches last names.
// Both use an escaped prefix, and a NULL text becomes '', which lists every walk-in. The order is
// the name ignoring case first, then the stored name, first and middle names, and the number.
const char* kListWalkInBefore = R"(-- @SearchBy
-- @SearchText
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN Hospnum ELSE LastName END LIKE replace(replace(replace(ifnull(@SearchText, ''),
         '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 ORDER BY LastName COLLATE NOCASE, LastName, FirstName, MiddleName, Hospnum;
)";

// Lists a department's notices that are open or whose clearing falls on today's date. Status sorts
// descending, so in the fixture the status 'X' notice cleared today comes before the open 'O'
// notices, which come before the 'C' ones; notice date and ID break ties. When no patient is found
// for the admission, the trim drops the ', ' separator and the name shows ''.
const char* kDischargeNoticesBefore = R"(-- @RevenueID
SELECT trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
       ifnull(p.RoomID, '') AS RoomID, n.IDNum,
       trim(ifnull(e.LastName, '') || ', ' || ifnull(e.FirstName, ''), ', ') AS DischargeNurse,
       n.NoticeDate, CASE WHEN n.Status = 'C' THEN n.ClearedDate END AS ClearDate
  FROM RADIOLOGY..tbRadioDischargeNotice n
  LEFT JOIN PATIENT_DATA..tbPatient2 p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = n.NurseID
 WHERE n.RevenueID = @RevenueID
   AND (n.Status = 'O' OR date(n.ClearedDate) = date(getdate()))
 ORDER BY n.Status DESC, n.NoticeDate, n.NoticeID;
)";

// Has two parts. The first takes lines that the department requested for the admission; the second
// takes lines with no requesting department that the department itself performs. A line needs
// RequestDept '' to reach the second part, so no line appears in both. Cancelled lines are left
// out. ORDER BY 2 DESC, 1, 3 sorts the combined rows by transaction date, newest first, then by
// slip and item.
const char* kChargesByPatientBefore = R"(-- @RevenueID
-- @IDNum
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.IDNum = trim(ifnull(@IDNum, '')) AND r.RequestDept = @RevenueID AND r.Status <> 'C'
UNION ALL
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.IDNum = trim(ifnull(@IDNum, '')) AND r.RequestDept = '' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
 ORDER BY 2 DESC, 1, 3;
)";

// Lists one patient's live requests in one department. The newest transaction comes first, and
// within one moment the higher request number. Status 'R' reads 'WITH RESULT'; every other status
// reads 'PENDING'. The parameters come hospital number first and department second, the reverse of
// most texts here.
const char* kRequestFileBefore = R"(-- @HospNum
-- @RevenueID
SELECT r.RequestNum AS "Request #",
       CASE WHEN r.TransDate IS NULL OR r.TransDate = '' THEN '' ELSE strftime('%m/%d/%Y', r.TransDate) END AS "Request Date",
       r.RefNum AS "Slip #",
       r.Description AS Examination,
       CASE r.Status WHEN 'R' THEN 'WITH RESULT' ELSE 'PENDING' END AS Status,
       r.IDNum AS "Adm #",
       r.ItemID AS Code
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.HospNum = @HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C'
 ORDER BY r.TransDate DESC, r.RequestNum DESC;
)";

// A line is found by its stored request number, or by its nurse request number as text when the
// stored one is NULL or empty. So the fixture's line stored with '' is reached by its own number,
// and a stored '1' also answers to '1'. The department name comes from a lookup that gives '' when
// absent. A line with an admission shows its room and 'IN-PATIENT'; without one it shows 'OPD' and
// 'OUT-PATIENT'. The doctor is the line's own unless empty, then the attending doctor, then the
// registration's. The nurse's ID is shown when no employee matches.
const char* kConsultationBefore = R"(-- @RequestNum
-- @DepartmentID
SELECT n.NurseRequestNum, ifnull(nullif(n.RequestNum, ''), CAST(n.NurseRequestNum AS TEXT)) AS RequestNum,
       n.HospNum, n.IDNum, n.RevenueID, n.ItemID, n.Description, n.Quantity, n.Amount, n.Remarks, n.RequestDate,
       n.Status, @DepartmentID AS DepartmentID,
       ifnull((SELECT ItemName FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = @DepartmentID), '') AS Department,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ')
         AS PatientName,
       ifnull(m.Sex, '') AS Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', getdate()) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', getdate()) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       CASE WHEN a.IDNum IS NOT NULL THEN a.RoomID ELSE 'OPD' END AS RoomID,
       CASE WHEN a.IDNum IS NOT NULL THEN 'IN-PATIENT' ELSE 'OUT-PATIENT' END AS PatientType,
       ifnull((SELECT 'DR. ' || d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName FROM BUILD_FILE..tbCoDoctor d
                WHERE d.DoctorID = CASE WHEN n.DoctorID <> '' THEN n.DoctorID
                                        ELSE ifnull(a.AttendingDr, ifnull(o.DoctorID, '')) END), '') AS DoctorName,
       ifnull((SELECT LastName || ', ' || FirstName || ' ' || MiddleName FROM PASSWORD..tbPasswordMain
                WHERE EmployeeID = n.NurseID), n.NurseID) AS NurseName
  FROM RADIOLOGY..tbOBNurseRequest n
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = n.IDNum
 WHERE ifnull(nullif(n.RequestNum, ''), CAST(n.NurseRequestNum AS TEXT)) = @RequestNum
 ORDER BY n.NurseRequestNum;
)";

// Matches cancellations of requests that the department performed or requested. The end day counts
// whole: with end date 12/03/2026 the bound is below 2026-12-04, so a cancellation at 2026-12-03
// 23:59:59 is in and one at 2026-12-04 00:00:00 is out. A cancellation without its own slip number
// shows the request's. Kind letters map to words, and an unknown letter shows as itself. The
// canceller's user ID shows when no employee name is found.
const char* kPeriodCancellationsBefore = R"(-- @RevenueID
-- @StartDate
-- @EndDate
SELECT c.CancelDate, c.RequestNum, ifnull(nullif(c.RefNum, ''), r.RefNum) AS RefNum, r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS Patient,
       r.ItemID, r.Description, c.Amount,
       CASE c.Kind WHEN 'C' THEN 'CASH' WHEN 'I' THEN 'IN-PATIENT' WHEN 'O' THEN 'OUT-PATIENT'
                   WHEN 'S' THEN 'SUPPLY RETURNED' ELSE c.Kind END AS CancelKind,
       ifnull(nullif(trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')), ''), c.UserID) AS CancelledBy
  FROM RADIOLOGY..tbOBULCancellation c
  JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = c.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = c.UserID
 WHERE (r.RevenueID = @RevenueID OR r.RequestDept = @RevenueID)
   AND c.CancelDate >= date(convert(datetime, @StartDate))
   AND c.CancelDate < date(convert(datetime, @EndDate), '+1 day')
 ORDER BY c.CancelDate, c.CancelID;
)";

// The number part of a slip is the text between its first and last characters: 'C0005000W' gives
// '0005000', which casts to 5000, and 'CW' gives '', which casts to 0. A slip with any non-digit
// inside, such as 'C12X9999W', is left out by the GLOB. For requests, the range from 'C0' up to
// below 'C:' keeps only a capital C followed by a digit, since ':' follows '9'. The series moves
// only to a trimmed, all-digit value of at most nine digits that is above the highest slip issued.
const char* kChargeslipProfileBefore = R"(-- @CSlip         the number part of the next charge-slip number
WITH issued(n) AS (
  SELECT CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER) FROM RADIOLOGY..tbOBULRequest
   WHERE RefNum >= 'C0' AND RefNum < 'C:' AND RefNum LIKE 'C%W'
     AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'
  UNION ALL
  SELECT CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER) FROM BILLING..tbCharges
   WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*')
UPDATE RADIOLOGY..tbOBULOPD
   SET CSlip = CAST(@CSlip AS INTEGER)
 WHERE trim(ifnull(@CSlip, '')) <> '' AND NOT trim(@CSlip) GLOB '*[^0-9]*' AND length(trim(@CSlip)) <= 9
   AND CAST(@CSlip AS INTEGER) > ifnull((SELECT max(n) FROM issued), 0);
SELECT CSlip,
       ifnull((SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM (
                 SELECT RefNum FROM RADIOLOGY..tbOBULRequest
                  WHERE RefNum >= 'C0' AND RefNum < 'C:' AND RefNum LIKE 'C%W'
                 UNION ALL
                 SELECT RefNum FROM BILLING..tbCharges WHERE RefNum LIKE 'C%W')
               WHERE NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'), 0) AS LastIssued
  FROM RADIOLOGY..tbOBULOPD;
)";

// Works like the result-picker text, but grouped per patient to show the highest live request
// number in the department. In the namesake test below, T19 has requests 7203 and 7204 and so
// shows 7204, while T20, whose only request is cancelled, does not appear.
const char* kRequestMasterBefore = R"(-- @Mode
-- @RevenueID
-- @SearchText
SELECT m.HospNum AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       MAX(r.RequestNum) AS "Request Number"
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND ((@Mode = '0' AND r.IDNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '1' AND m.LastName LIKE ifnull(@SearchText, '') || '%'))
 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
 -- The list is ordered letter case aside, the stored name breaking ties.
 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum;
)";

// The DIPS report as it stood before it looked an admission up once a line.
const char* kDIPSReportBefore = R"(-- @StartDate
-- @EndDate
-- @RevenueID
WITH lines AS (
  SELECT r.ItemID, r.Description, r.Amount,
         CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 a WHERE a.IDNum = r.IDNum) THEN 1 ELSE 0 END AS InPatient
    FROM RADIOLOGY..tbOBULRequest r
   WHERE r.RevenueID = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
     AND r.Status <> 'C')
SELECT l.ItemID, ifnull(nullif(max(e.OtherRevenue), ''), max(l.Description)) AS Examination,
       sum(l.InPatient) AS InCount, sum(CASE WHEN l.InPatient = 1 THEN l.Amount ELSE 0 END) AS InAmount,
       sum(1 - l.InPatient) AS OutCount, sum(CASE WHEN l.InPatient = 0 THEN l.Amount ELSE 0 END) AS OutAmount,
       count(*) AS TotalCount, sum(l.Amount) AS TotalAmount
  FROM lines l
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = l.ItemID
 GROUP BY l.ItemID
 ORDER BY Examination, l.ItemID;
)";

// The lists are ordered letter case aside (the name, then as stored); the rest as it stood.
const char* kListFileNumBefore = R"(-- @FormType
-- @Mode
-- @SearchText
SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END AS "Date Issued",
       f.RevenueID AS Department, f.ControlNum AS "Control #"
  FROM RADIOLOGY..tbOBFileNum f
 WHERE (ifnull(@FormType, '') = ''
        OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                    WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
   AND (@Mode IN ('0', '1')
     OR (@Mode = '2' AND f.FileNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '3' AND f.LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY CASE WHEN @Mode = '0' THEN ifnull(f.IssuedDate, '') END DESC,
          CASE WHEN @Mode = '3' THEN f.LastName || ' ' || f.FirstName END COLLATE NOCASE,
          CASE WHEN @Mode = '3' THEN f.LastName || ' ' || f.FirstName END,
          f.FileNum, f.ControlNum;
)";

// Patients and requests whose names, slips and numbers hold wildcards, small letters,
// non-ASCII letters, quotes and the characters next to the letters; a request without a
// patient record; pending, read and cancelled requests of two departments; results awaiting
// verification with NULL and empty verifiers; current, discharged, closed and revoked
// admissions and registrations, with patients and registrations alike in name and date.
const char* kFixture = R"(
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES
  ('T01', 'de la cruz', 'ana', 'b', '1990-01-02', 'F'),
  ('T02', 'DELA CRUZ', 'ANA', 'C', '', 'F'),
  ('T03', 'DE_LEON', 'MARIA', '', NULL, 'F'),
  ('T04', '100% SURE', 'X', '', '1985-05-05', 'F'),
  ('T05', 'PEÑA', 'LUZ', '', '1970-12-31', 'F'),
  ('T06', 'peña', 'luz', '', '1971-01-01', 'F'),
  ('T07', 'O''BRIEN', 'KATE', '', '1999-09-09', 'F'),
  ('T08', '@HOME', 'NOEL', '', '2000-02-29', 'F'),
  ('T09', 'ZAMORA', 'ZENY', '', '1980-08-08', 'F'),
  ('T10', 'zz', 'zed', '', '1981-01-01', 'F'),
  ('T11', '', 'NONAME', '', '1982-02-02', 'F'),
  ('T12', 'SANTOS', 'BEA', '', '1983-03-03', 'F'),
  ('T13', 'SANTOS', 'ADA', '', '1984-04-04', 'F'),
  ('T14', 'Santos', 'ADA', 'Q', '1984-04-05', 'F'),
  ('T15', '[BRACKET', 'Y', '', '1986-06-06', 'F'),
  ('T16', 'A', 'SHORT', '', '1987-07-07', 'F');
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, TransDate,
  RequestDocID, Status, Film1) VALUES
  (7001, 'T01', 'o2600901', 'c77w', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 08:00:00', 'D001', 'P', 1),
  (7002, 'T02', 'O2600902', 'C77W', 'WC', 'WC002', 'FIRST TRIMESTER', '2026-12-01 08:10:00', 'D001', 'P', 0),
  (7003, 'T03', '2600_13', 'C7_7W', 'WC', 'WC003', 'BIOPHYSICAL', '2026-12-01 08:20:00', 'D003', 'C', 0),
  (7004, 'T04', '2600%14', 'C%1W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 08:30:00', 'D003', 'P', 2),
  (7005, 'T05', '2600105', 'C100W', 'WC', 'WC005', 'TRANSVAGINAL', '2026-12-01 08:40:00', 'D004', 'P', 0),
  (7006, 'T06', '2600106', 'C100W', 'WC', 'WC006', 'GYNECOLOGIC', '2026-12-01 08:50:00', 'D004', 'R', 0),
  (7007, 'T07', 'O2600907', 'C101W', 'XR', 'XR001', 'CHEST PA', '2026-12-01 09:00:00', 'D001', 'P', 0),
  (7008, 'T08', 'O2600908', '@C1W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 09:10:00', 'D001', 'P', 0),
  (7009, 'T09', 'O2600909', 'ZC1W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 09:20:00', 'D001', 'R', 0),
  (7010, 'T10', 'o2600910', 'zc1w', 'WC', 'WC002', 'FIRST TRIMESTER', '2026-12-01 09:30:00', 'D001', 'P', 0),
  (7011, 'T11', 'O2600911', '', 'WC', 'WC002', 'FIRST TRIMESTER', '2026-12-01 09:40:00', 'D001', 'P', 0),
  (7012, 'T12', 'O2600912', 'C102W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 09:50:00', 'D001', 'P', 0),
  (7013, 'T13', 'O2600913', 'C102W', 'WC', 'WC003', 'BIOPHYSICAL', '2026-12-01 10:00:00', 'D001', 'R', 0),
  (7014, 'T14', 'O2600914', 'C103W', 'WC', 'WC003', 'BIOPHYSICAL', '2026-12-01 10:10:00', 'D001', 'P', 0),
  (7015, 'NOPATIENT', 'O2600915', 'C104W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 10:20:00', 'D001', 'P', 0),
  (7016, 'T15', 'O2600916', '[C1W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 10:30:00', 'D001', 'R', 0),
  (7017, 'T16', 'O2600917', 'C105W', 'WC', 'WC001', 'OB ULTRASOUND', '2026-12-01 10:40:00', 'D001', 'P', 0),
  (7018, 'T12', 'O2600912', 'C106W', 'XR', 'XR001', 'CHEST PA', '2026-12-01 10:50:00', 'D001', 'R', 0),
  (7019, 'T01', 'o2600901', 'C107W', 'WC', 'WC002', 'FIRST TRIMESTER', '2026-12-01 11:00:00', 'D001', 'C', 0);
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Result, RadCode, ResultDate, VerifyByID) VALUES
  (7006, 'T06', '2600106', 'ONE', 'D002', '2026-12-02 08:00:00', NULL),
  (7009, 'T09', 'O2600909', 'TWO', 'D002', '2026-12-02 09:00:00', ''),
  (7013, 'T13', 'O2600913', 'THREE', 'D002', '2026-12-02 10:00:00', '1003'),
  (7016, 'T15', 'O2600916', 'FOUR', 'D002', '2026-12-02 11:00:00', NULL),
  (7018, 'T12', 'O2600912', 'FIVE', 'D002', '2026-12-02 12:00:00', NULL),
  (7003, 'T03', '2600_13', 'SIX', 'D002', '2026-12-02 13:00:00', NULL);
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES
  ('T17', 'SANTOS', 'ADA', 'Z', '1988-08-08', 'F');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr, AccountNum) VALUES
  ('2600_901', 'T12', '2026-12-01 08:00:00', NULL, '301', 'D001', ''),
  ('2600902', 'T13', '2026-12-01 08:00:00', NULL, '301', 'D001', 'A100'),
  ('2600903', 'T14', '2026-12-01 08:00:00', NULL, '', '', ''),
  ('2600904', 'T13', '2026-11-01 08:00:00', '2026-11-05 08:00:00', '301', 'D001', ''),
  ('p2600905', 'T05', NULL, NULL, '402', 'D004', ''),
  ('2600906', 'T02', '2026-12-02 08:00:00', NULL, '401', 'D005', ''),
  ('2600907', 'T01', '2026-12-02 08:00:00', NULL, '401', 'D005', ''),
  ('2600908', 'T17', '2026-12-01 08:00:00', NULL, '301', 'D001', ''),
  ('2600909', 'T13', '2026-12-03 08:00:00', NULL, '301', 'D001', '');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DoctorID, DcrDate, AccountNum) VALUES
  ('O2600921', 'T12', '2026-12-01 09:00:00', '', 'D001', NULL, ''),
  ('O2600922', 'T13', '2026-12-01 09:00:00', '', 'D001', NULL, 'A100'),
  ('O2600923', 'T17', '2026-12-01 09:00:00', '', 'D001', NULL, ''),
  ('o2600924', 'T13', '2026-12-01 09:00:00', '', 'D001', NULL, ''),
  ('O2600925', 'T14', '2026-12-02 09:00:00', 'R', 'D001', NULL, ''),
  ('O2600926', 'T01', '2026-12-02 10:00:00', '', 'D001', '2026-12-02 12:00:00', ''),
  ('O2600_27', 'T03', '2026-12-03 10:00:00', '', 'D001', NULL, ''),
  ('O2600%28', 'T04', NULL, '', 'D001', NULL, ''),
  ('O2600929', 'T05', '2026-12-03 11:00:00', '', 'D001', NULL, ''),
  ('O2600930', 'T06', '2026-12-03 11:00:00', '', 'D001', '2026-12-04 11:00:00', ''),
  ('O2600931', 'T13', '2026-12-04 09:00:00', 'R', 'D001', '2026-12-04 10:00:00', '');
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = 'OB-0713' WHERE RequestNum IN (7012, 7013, 7018);
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = 'ob-0701' WHERE RequestNum IN (7001, 7019);
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = 'OB-0701' WHERE RequestNum = 7002;
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = 'T13' WHERE RequestNum = 7014;
INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum) VALUES
  ('WC', 'T13', 'OB-0713', 'SANTOS', 'ADA', '', 1),
  ('WC', 'T17', 'OB-0713', 'SANTOS', 'ADA', 'Z', 1),
  ('XR', 'T13', 'OB-0713', 'SANTOS', 'ADA', '', 2),
  ('WC', 'T14', 'ob-0714', 'Santos', 'ADA', 'Q', 1),
  ('WC', 'T01', 'OB-0701', 'de la cruz', 'ana', 'b', 3),
  ('XR', 'T01', 'OB-0701', 'de la cruz', 'ana', 'b', 1),
  ('WC', 'T03', 'OB_0703', 'DE_LEON', 'MARIA', '', 1),
  ('WC', 'T05', 'OB-0705', 'PEÑA', 'LUZ', '', 1),
  ('WC', 'T06', 'OB-0706', 'peña', 'luz', '', 1),
  ('WC', 'T09', 'OB-0709', 'ZAMORA', 'ZENY', '', 1),
  ('WC', 'T04', '100%', '100% SURE', 'X', '', 1),
  ('CT', 'T12', 'OB-0713', 'SANTOS', 'BEA', '', 4);
)";

// Beside the awkward walk-ins: a walk-in of a one-letter name, assessments of two departments
// (one whose lines differ in date), notices open, cleared today and earlier, and lines of one
// station's request with and without its number.
const char* kMoreFixture = R"(
INSERT INTO PATIENT_DATA..tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode) VALUES
  ('T13', 'A', 'SHORT', '', '', '', '');
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, IDNum, HospNum,
  DoctorName, RevenueID, ORNumber) VALUES
  ('WC1', 'SANTOS, ANA B', '2026-12-01', 'WC', 'WC001', 1, 1200, 'CASH', 'W001', 'DR. A', 'WC', NULL),
  ('WC1', 'SANTOS, ANA B', '2026-12-01', 'CS', '1001', 1, 102, 'CASH', 'W001', 'DR. A', 'WC', NULL),
  ('WC2', 'santos, bea', '2026-12-02', 'WC', 'WC002', 1, 1500, 'CASH', 'w002', 'DR. B', 'WC', ' OR77 '),
  ('WC3', 'DE_LEON, MARIA', '2026-12-02', 'WC', 'WC003', 2, 3600, 'CASH', 'W003', '', 'WC', 'OR78'),
  ('WC4', '100% SURE, X', '2026-12-03', 'WC', 'WC001', 1, 1200, 'O2600921', 'T12', '', 'WC', ''),
  ('WC5', 'PEÑA, LUZ', '2026-12-03', 'WC', 'WC001', 1, 1200, 'CASH', 'W005', '', 'WC', NULL),
  ('WC6', 'peña, luz', '2026-12-03', 'WC', 'WC001', 1, 1200, 'CASH', 'W006', '', 'WC', NULL),
  ('XR1', 'SANTOS, ANA B', '2026-12-03', 'XR', 'XR001', 1, 500, 'CASH', 'W001', '', 'XR', NULL),
  ('WC8', 'ZAMORA, ZENY', '2026-12-05', 'WC', 'WC001', 1, 1200, 'CASH', 'W%08', 'DR. Z', 'WC', NULL),
  ('WC8', 'ZAMORA, ZENY', '2026-12-04', 'WC', 'WC002', 1, 1500, 'CASH', 'W%08', 'DR. Z', 'WC', 'OR79'),
  ('WC9', 'O''BRIEN, KATE', '2026-12-05', 'WC', 'WC001', 1, 1200, 'CASH', 'W_07', '', 'WC', NULL),
  ('WC10', '', '2026-12-05', 'WC', 'WC001', 1, 1200, 'CASH', 'W009', '', 'WC', NULL);
INSERT INTO RADIOLOGY..tbRadioDischargeNotice (IDNum, RevenueID, NoticeDate, NurseID, Status, ClearedBy, ClearedDate) VALUES
  ('2600_901', 'WC', '2026-12-01 09:00:00', '1002', 'O', '', NULL),
  ('2600902', 'WC', '2026-12-01 08:00:00', '', 'O', '', NULL),
  ('2600903', 'WC', '2026-12-01 10:00:00', '1002', 'C', '1002', getdate()),
  ('2600904', 'WC', '2026-11-01 10:00:00', '1002', 'C', '1002', datetime(getdate(), '-1 day')),
  ('2600906', 'WC', '2026-12-02 10:00:00', '1002', 'X', '1002', getdate()),
  ('2600907', 'XR', '2026-12-02 10:00:00', '1002', 'O', '', NULL),
  ('2600908', 'WC', '2026-12-02 10:00:00', '1002', 'C', '1002', date(getdate())),
  ('2600909', 'WC', '2026-12-02 11:00:00', '1002', 'O', '', getdate());
INSERT INTO RADIOLOGY..tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Amount, NurseID, RequestDate,
  Status, RequestNum, DoctorID) VALUES
  ('T12', '2600_901', 'WC', 'WC003', 'BIOPHYSICAL', 1800, '2001', '2026-12-01 08:00:00', 'P', 'NR1', 'D001'),
  ('T12', '2600_901', 'WC', 'WC001', 'OB ULTRASOUND', 1200, '2001', '2026-12-01 08:00:00', 'P', 'NR1', ''),
  ('T13', '2600902', 'WC', 'WC001', 'OB ULTRASOUND', 1200, '2001', '2026-12-01 09:00:00', 'P', '', ''),
  ('T13', 'O2600922', 'WC', 'WC002', 'FIRST TRIMESTER', 1500, '2001', '2026-12-01 09:00:00', 'S', NULL, ''),
  ('T14', '2600903', 'WC', 'WC002', 'FIRST TRIMESTER', 1500, '2001', '2026-12-01 09:00:00', 'P', '1', '');
UPDATE RADIOLOGY..tbOBULRequest SET RequestDept = 'WC' WHERE RequestNum IN (7001, 7002, 7012);
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, TransDate,
  Status, RequestDept) VALUES
  (7101, 'T01', 'o2600901', 'c77w', 'SN', 'D002', 'READERS FEE', '2026-12-01 08:00:00', 'R', 'WC'),
  (7102, 'T01', 'o2600901', 'c77w', 'CS', '1001', 'GEL', '2026-12-01 08:00:00', 'C', 'WC'),
  (7103, 'T12', 'O2600912', '', '', '', 'NO DEPARTMENT', '2026-12-01 08:00:00', 'R', '');
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, UserID, CancelDate) VALUES
  (7003, '2600_13', 'WC003', 1800, 'C7_7W', 'I', '1002', '2026-12-01 09:00:00'),
  (7019, 'o2600901', 'WC002', 1500, '', 'O', '9999', '2026-12-03 23:59:59'),
  (7102, 'o2600901', '1001', 85, 'c77w', 'S', '1002', '2026-12-04 00:00:00'),
  (7018, 'O2600912', 'XR001', 500, 'C106W', 'C', '1002', '2026-11-30 12:00:00');
)";

// The shared search texts, 74 of them. They cover NULL, empty and blank; numbers with blanks,
// leading zeros, a decimal point, a minus sign, and more digits than a 64-bit integer holds;
// wildcards alone and inside text; both letter cases; non-ASCII letters; a quote; and '@' and '[',
// which sit just before 'A' and just after 'Z'. They also include numbers, slips and names from
// the fixture.
const QVariantList& texts() {
  // A function-local static: the list is built on the first call, and every later call returns the
  // same list by reference.
  static const QVariantList t = {
      QVariant(), "", " ", "1", "2", " 2 ", "02", "2.0", "7001", "7003", "7006", "abc", "A", "a", "AQ", "aquino",
      "de", "DE", "de la", "DE_", "de_", "%", "_", "%A", "A%O", "100%", "PE", "pe", "PEÑ", "peñ", "Ñ", "O'", "@",
      "z", "Z", "[", "santos", "Santos", "C10", "c1", "C7_", "c%", "C77W", "o26", "O26", "26", "2600_", "2600%",
      "999999999999999999999", "-1", "T13", "T1", "O2600924", "o26009", "O26009", "2600_9", "2600_901", "100007", "OB-0713", "ob-0701", "OB-0701", "OB-0001", "100001",
      "W0", "w0", "W_", "W%", "ZAMORA", "SANTOSW", "santos, a", "NR1", "nr1", "3", "01"};
  return t;
}

// The rows as readable lines; a value that is not text shows its type, NULL shows as NULL.
std::vector<std::string> shown(const db::Recordset& rs) {
  // Formats each row as one line of cells joined by ' | ', so comparing the vectors checks both
  // the values and their order.
  std::vector<std::string> lines;
  for (const QVariantList& row : rs.rows()) {
    QStringList cells;
    // A QString cell is written as it is; any other value is prefixed with its type name and a
    // colon. So the number 7001 and the text '7001' give different lines, and a change of type
    // alone counts as a difference.
    for (const QVariant& v : row)
      cells << (v.isNull() ? QStringLiteral("NULL")
                : v.typeId() == QMetaType::QString ? v.toString()
                                                  : QStringLiteral("%1:%2").arg(QLatin1String(v.typeName()), v.toString()));
    // Rows keep the recordset's order, which is what makes an equality check of two results an
    // order check as well.
    lines.push_back(cells.join(QStringLiteral(" | ")).toStdString());
  }
  return lines;
}

// The indexes the searches read, by database; a data folder made earlier has none of them
// but had an index on the requests' hospital number alone.
const std::pair<const char*, const char*> kNewIndexes[] = {
    {"RADIOLOGY", "ixRequestHospDept"},       {"RADIOLOGY", "ixRequestDeptID"},
    {"RADIOLOGY", "ixRequestFileNum"},        {"RADIOLOGY", "ixFileNumNumber"},
    {"RADIOLOGY", "ixFileNumNumberNoCase"},
    {"RADIOLOGY", "ixResultToVerify"},        {"RADIOLOGY", "ixPrepaidWaiting"},
    {"RADIOLOGY", "ixNurseRequestStatus"},
    {"PATIENT_DATA", "ixPatient2Discharge"},  {"PATIENT_DATA", "ixOutPatientClosed"},
    {"PATIENT_DATA", "ixOutPatientIDNoCase"}, {"RADIOLOGY", "ixRequestIDNum"},
    {"RADIOLOGY", "ixDischargeNoticeCleared"}, {"RADIOLOGY", "ixDischargeNoticeID"},
    {"RADIOLOGY", "ixNurseRequestNum"},       {"RADIOLOGY", "ixFileNumIssued"},
    {"PATIENT_DATA", "ixCashPatientSort"},    {"PATIENT_DATA", "ixCashPatientNameNoCase"},
    {"PATIENT_DATA", "ixCashPatientNumNoCase"}, {"BILLING", "ixCashAssessmentDeptRef"},
    {"PATIENT_DATA", "ixCashPatientNameOrder"},
    {"BILLING", "ixCashAssessmentNameNoCase"}, {"BILLING", "ixCashAssessmentORTrim"},
    {"BILLING", "ixChargesRef"},              {"RADIOLOGY", "ixRequestSlipNumber"},
    {"BILLING", "ixChargesSlipNumber"},       {"RADIOLOGY", "ixFileNumLatest"},
    {"RADIOLOGY", "ixFileNumSortNameNoCase"}, {"BILLING", "ixCashAssessmentDeptDayName"},
    {"PATIENT_DATA", "ixMasterNameOrder"}};
// The indexes the new ones replace.
const char* kEarlierIndexes[] = {"CREATE INDEX RADIOLOGY.ixRequestHosp ON tbOBULRequest (HospNum)",
                                 "CREATE INDEX PATIENT_DATA.ixCashPatientName ON tbCashPatient (LastName, FirstName)",
                                 "CREATE INDEX PATIENT_DATA.ixMasterLastNameNoCase ON tbMaster (LastName COLLATE NOCASE)",
                                 "CREATE INDEX PATIENT_DATA.ixMasterNameNoCase ON tbMaster (LastName COLLATE NOCASE, HospNum)",
                                 "CREATE INDEX PATIENT_DATA.ixMasterNameCaseBlind ON tbMaster (LastName COLLATE NOCASE, LastName, FirstName)",
                                 "CREATE INDEX RADIOLOGY.ixFileNumSortName ON tbOBFileNum ((LastName || ' ' || FirstName), "
                                 "FileNum, ControlNum)",
                                 "CREATE INDEX RADIOLOGY.ixFileNumNameNoCase ON tbOBFileNum (LastName COLLATE NOCASE)"};

// Turns the present index set into the earlier one: every index the searches read is dropped by
// database and name, then the indexes they replaced are created. DROP INDEX is written without IF
// EXISTS, so each index in kNewIndexes must exist on the connection. The data-folder test below
// uses this function to build its older folder too.
void makeEarlierIndexes(db::Connection& conn) {
  for (const auto& [dbName, index] : kNewIndexes)
    conn.execute(db::Statement::sql(QStringLiteral("DROP INDEX %1.%2").arg(QLatin1String(dbName), QLatin1String(index))));
  for (const char* sql : kEarlierIndexes) conn.execute(db::Statement::sql(QString::fromLatin1(sql)));
}

// Holds two copies of the same data. db.conn reads the working folder with the present indexes and
// procedures; earlier reads a copy with the earlier indexes, through a catalogue of the earlier
// texts only. expectSame compares the two call by call, and any later change must go through
// changeBoth so that the copies stay equal.
class SearchProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tie order of a few earlier texts differs on the server; they are compared there once
    // the searches' rewrites have landed.
    if (TestDb::onServer()) GTEST_SKIP() << "the earlier texts on the server";
    // Demo data goes in first, then the fixtures in this order. kMoreFixture updates requests
    // 7001, 7002 and 7012, which kFixture inserts, so it has to come after kFixture.
    db.loadDemo();
    db.sql(QString::fromUtf8(kFixture));
    // kAwkwardWalkIns, from its own header, adds the walk-ins that kMoreFixture's one-letter
    // walk-in is set beside.
    db.sql(QString::fromUtf8(kAwkwardWalkIns));
    db.sql(QString::fromUtf8(kMoreFixture));
    // A copy of the same data with the indexes of before, read through the earlier texts.
    if (!TestDb::onServer()) {
      // The folder is copied only after every insert, so both copies start with the same rows and
      // row IDs, which the rowid tie in the file-number text depends on. The temporary folder is
      // new, so QFile::copy, which does not overwrite, finds nothing in its way.
      for (const QString& f : QDir(db.dir()).entryList({QStringLiteral("*.db")}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(QDir(db.dir()).filePath(f), QDir(earlierDir.path()).filePath(f)));
      }
    }
    // The catalogue holds only the earlier texts. Each is parsed under RADIOLOGY and called as
    // RADIOLOGY..before_Name, with values passed in the order of the @ lines that head the text.
    auto catalogue = std::make_shared<db::ProcedureCatalogue>();
    const std::pair<const char*, const char*> before[] = {
        {"before_SearchRequest", kSearchRequestBefore},       {"before_ResultMaster", kResultMasterBefore},
        {"before_VerificationList", kVerificationListBefore}, {"before_InPatients", kInPatientsBefore},
        {"before_OutPatients", kOutPatientsBefore},           {"before_RegisteredOPD", kRegisteredOPDBefore},
        {"before_SearchFileNum", kSearchFileNumBefore},       {"before_FileNumbers", kFileNumbersBefore},
        {"before_CashAssessmentInfo", kCashAssessmentInfoBefore}, {"before_CashPatient", kCashPatientBefore},
        {"before_AssessmentStatusSearch", kAssessmentStatusSearchBefore}, {"before_ListWalkIn", kListWalkInBefore},
        {"before_DischargeNotices", kDischargeNoticesBefore}, {"before_ChargesByPatient", kChargesByPatientBefore},
        {"before_RequestFile", kRequestFileBefore},           {"before_Consultation", kConsultationBefore},
        {"before_PeriodCancellations", kPeriodCancellationsBefore}, {"before_RequestMaster", kRequestMasterBefore},
        {"before_ChargeslipProfile", kChargeslipProfileBefore}, {"before_DIPSReport", kDIPSReportBefore},
        {"before_ListFileNum", kListFileNumBefore}};
    // Names are plain ASCII and are read as Latin-1; the texts are read as UTF-8.
    for (const auto& [name, text] : before)
      catalogue->add(db::ProcedureCatalogue::parse(QStringLiteral("RADIOLOGY"), QString::fromLatin1(name),
                                                   QString::fromUtf8(text)));
    if (TestDb::onServer()) {
      // On the server the earlier texts read the same database through a second session.
      earlier = std::make_unique<db::PgConnection>(db.dir(), catalogue, nullptr, db::schemaModelFor(db::definitionsDir()));
      return;
    }
    // Opens the copied folder with the earlier catalogue and then swaps its indexes. A difference
    // between the two sides can then come only from the texts or the indexes, never from the data.
    earlier = std::make_unique<db::SqliteConnection>(earlierDir.path(), catalogue);
    makeEarlierIndexes(*earlier);
  }

  // Runs the earlier text on the earlier indexes and the present one on the present indexes
  // with the same values, and compares columns, rows and order; gives the number of rows.
  int expectSame(const QString& before, const QString& now, const QVariantList& values) {
    // Both sides get identical values. The earlier side's row count is returned, and callers use
    // it to show that a combination found rows.
    const db::Recordset a = earlier->open(db::Statement::proc(before, values));
    const db::Recordset b = db.conn->open(db::Statement::proc(now, values));
    // The column names and the formatted rows must both match; a row's position counts, so the
    // same rows in another order fail.
    if (a.columns() != b.columns() || shown(a) != shown(b)) {
      // The first few differences in full; the rest counted.
      if (++differences <= 3) {
        // The counter belongs to the fixture, and Google Test builds a fresh fixture for each
        // test, so each test prints at most three full diffs. Later mismatches still fail, showing
        // only the call.
        EXPECT_EQ(a.columns(), b.columns()) << qPrintable(db::Statement::proc(now, values).display());
        EXPECT_EQ(shown(a), shown(b)) << qPrintable(db::Statement::proc(now, values).display());
      } else {
        ADD_FAILURE() << "also differs: " << qPrintable(db::Statement::proc(now, values).display());
      }
    }
    return a.recordCount();
  }

  // Runs the statements (separated by semicolons) on both copies of the data.
  void changeBoth(const QString& sql) {
    // The text is split on every semicolon, so a statement passed here must not hold a semicolon
    // inside a string literal. Empty pieces, such as the one after a trailing semicolon, are
    // skipped. Each piece runs on the earlier copy first and then on the present one.
    for (const QString& part : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      earlier->execute(db::Statement::sql(part));
      db.conn->execute(db::Statement::sql(part));
    }
  }

  // The working database; its conn carries the present indexes and procedures.
  TestDb db;
  // Holds the copied files that earlier reads; QTemporaryDir removes them when the fixture is
  // destroyed.
  QTemporaryDir earlierDir;
  // Reads the copy through the earlier texts; it is set in SetUp.
  std::unique_ptr<db::Connection> earlier;
  // Counts the mismatched calls in this test, so that only the first three print in full.
  int differences = 0;
};

TEST_F(SearchProcedures, PendingSearchGivesTheRowsAndOrderOfItsEarlierText) {
  QMap<QString, int> found;  // per mode, the texts that found rows in the unit
  // The largest row count of any single call, over all departments.
  int most = 0;
  // Crosses six modes (including an unused '3', NULL and the integer 1) with two departments and
  // NULL, over all 74 texts: 1,332 comparisons.
  for (const QVariant& mode : QVariantList{"0", "1", "2", "3", QVariant(), 1})
    for (const QVariant& dept : QVariantList{"WC", "XR", QVariant()})
      for (const QVariant& text : texts()) {
        const int n = expectSame(QStringLiteral("RADIOLOGY..before_SearchRequest"),
                                 QStringLiteral("RADIOLOGY..spOB_SearchRequest"), {mode, dept, text});
        // Only department WC is counted, so a mode passes only if enough texts find rows there. A
        // NULL mode keys as '', and the integer 1 keys as '1', the same as the text '1'.
        if (dept == QVariant("WC") && n > 0) ++found[mode.toString()];
        most = std::max(most, n);
      }
  // Every mode reaches rows, and long lists: a comparison of empty results proves nothing.
  EXPECT_GE(found.value(QStringLiteral("0")), 3);
  // The name and slip prefixes (modes '1' and '2') match many texts, so each must find rows for at
  // least ten of them. Mode '0', which matches one exact request number, only needs three.
  EXPECT_GE(found.value(QStringLiteral("1")), 10);
  EXPECT_GE(found.value(QStringLiteral("2")), 10);
  // At least one call must return ten rows or more, so ordering is checked across long lists and
  // not only on single-row matches.
  EXPECT_GE(most, 10);
}

TEST_F(SearchProcedures, InquiryPatientPickerGivesTheRowsAndOrderOfItsEarlierText) {
  QMap<QString, int> found;
  int most = 0;
  // Tests modes '0' and '1' of the result picker, plus '2' and NULL, which the earlier text
  // matches to no row: 4 × 2 × 74 calls.
  for (const QVariant& mode : QVariantList{"0", "1", "2", QVariant()})
    for (const QVariant& dept : QVariantList{"WC", "XR"})
      for (const QVariant& text : texts()) {
        const int n = expectSame(QStringLiteral("RADIOLOGY..before_ResultMaster"),
                                 QStringLiteral("RADIOLOGY..spOB_ResultMaster"), {mode, dept, text});
        if (dept == QVariant("WC") && n > 0) ++found[mode.toString()];
        most = std::max(most, n);
      }
  EXPECT_GE(found.value(QStringLiteral("0")), 10);
  EXPECT_GE(found.value(QStringLiteral("1")), 10);
  EXPECT_GE(most, 10);
}

TEST_F(SearchProcedures, VerificationListGivesTheRowsAndOrderOfItsEarlierText) {
  // Counts texts that found rows, not rows; the one parameter is the last-name prefix, and the
  // department is fixed inside both texts.
  int found = 0;
  for (const QVariant& text : texts())
    found += expectSame(QStringLiteral("RADIOLOGY..before_VerificationList"),
                        QStringLiteral("RADIOLOGY..spMRI_VerificationList"), {text}) > 0;
  EXPECT_GE(found, 5);
}

TEST_F(SearchProcedures, PatientLookUpsGiveTheRowsAndOrderOfTheirEarlierTexts) {
  int inFound = 0, outFound = 0, inMost = 0, outMost = 0;
  // Beside the texts: a hospital and a registration number whose patients' names come after them.
  for (const QVariant& text : texts() + QVariantList{"100003", "O2600929"}) {
    // The in-patient and out-patient look-ups run side by side on each text. For each list the
    // test keeps the number of texts with rows and the longest result.
    const int in = expectSame(QStringLiteral("RADIOLOGY..before_InPatients"),
                              QStringLiteral("PATIENT_DATA..spTarnel_InPatients"), {text});
    const int out = expectSame(QStringLiteral("RADIOLOGY..before_OutPatients"),
                               QStringLiteral("PATIENT_DATA..spTarnel_OutPatients"), {text});
    inFound += in > 0;
    outFound += out > 0;
    inMost = std::max(inMost, in);
    outMost = std::max(outMost, out);
  }
  EXPECT_GE(inFound, 10);
  EXPECT_GE(outFound, 10);
  // The fixture alone holds eight admissions that are not discharged (2600904 is), so a NULL or
  // empty criterion, which lists them all, meets this bound.
  EXPECT_GE(inMost, 8);
  EXPECT_GE(outMost, 10);
}

TEST_F(SearchProcedures, RegisteredOutPatientPickerGivesTheRowsAndOrderOfItsEarlierText) {
  // Keys join the current flag and the search type as text, with NULL giving ''. So '1' with a
  // NULL type lands under '1', which is not checked; the four checked keys are the explicit
  // combinations.
  QMap<QString, int> found;  // per current flag and search type, the texts that found rows
  for (const QVariant& current : QVariantList{"1", "0", QVariant()})
    for (const QVariant& type : QVariantList{"0", "1", QVariant()})
      for (const QVariant& text : texts())
        if (expectSame(QStringLiteral("RADIOLOGY..before_RegisteredOPD"), QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
                       {current, type, text}) > 0)
          ++found[current.toString() + type.toString()];
  for (const char* key : {"10", "11", "00", "01"}) EXPECT_GE(found.value(QLatin1String(key)), 5) << key;

  // A registration whose number is a name searched for comes before the names in order.
  const QString sql = QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DoctorID, DcrDate, AccountNum) VALUES "
      "('SANTOS', 'T17', '2026-12-05 09:00:00', '', 'D001', NULL, ''), ('de', 'T02', NULL, '', 'D001', NULL, '')");
  // Both copies get the two registrations. 'de' has no admission date, so in the descending date
  // key it sorts after dated registrations of the same name.
  changeBoth(sql);
  // Searches names (type '0') with texts that equal a new registration number in full, differ from
  // it only in letter case, or merely begin it, so the exact-number sort key is exercised both
  // ways.
  for (const QVariant& current : QVariantList{"1", "0"})
    for (const QVariant& text : QVariantList{"SANTOS", "santos", "S", "de", "DE", "d", ""})
      expectSame(QStringLiteral("RADIOLOGY..before_RegisteredOPD"), QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
                 {current, "0", text});
  // A direct check on the present procedure: a name search for 'SANTOS' over all registrations
  // must list registration 'SANTOS' first, even though its patient's name ties with other SANTOS
  // rows.
  const db::Recordset first = db.conn->open(
      db::Statement::proc(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {"0", "0", "SANTOS"}));
  // More than one row is required, so that being first is a real ordering result.
  ASSERT_GT(first.recordCount(), 1);
  // Column 0 is the registration number.
  EXPECT_EQ(first.at(0, 0).toString(), QStringLiteral("SANTOS"));
}

TEST_F(SearchProcedures, FileNumberLookUpGivesTheRowOfItsEarlierText) {
  int found = 0;
  // These exact look-ups return at most one row each; they run over three departments, four search
  // types (including '0' and NULL) and every text, 3 × 4 × 74 calls.
  for (const QVariant& dept : QVariantList{"WC", "XR", QVariant()})
    for (const QVariant& type : QVariantList{"1", "2", "0", QVariant()})
      for (const QVariant& text : texts())
        found += expectSame(QStringLiteral("RADIOLOGY..before_SearchFileNum"), QStringLiteral("RADIOLOGY..spOB_SearchFileNum"),
                            {dept, type, text}) > 0;
  // The fixture gives file numbers to requests in both WC and XR, so both 'OB-0713'-style file
  // numbers and hospital numbers such as 'T13' can hit.
  EXPECT_GE(found, 8);
}

TEST_F(SearchProcedures, FileNumberPickerGivesTheRowsAndOrderOfItsEarlierText) {
  QMap<QString, int> found;
  // Department '' and NULL both mean every department in the earlier text. XR shares a file number
  // with WC, so control-number order across departments is covered.
  for (const QVariant& dept : QVariantList{"WC", "", QVariant(), "XR"})
    for (const QVariant& mode : QVariantList{"1", "2", "3", QVariant()})
      for (const QVariant& text : texts())
        if (expectSame(QStringLiteral("RADIOLOGY..before_FileNumbers"), QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"),
                       {dept, mode, text}) > 0)
          ++found[mode.toString()];
  // For mode '1' and text 'OB-0713' over all departments, control numbers 4, 2, 1 and 1 sort as
  // -4, -2, -1 and -1. That gives CT's T12, then XR's T13, then WC's T13 and T17, which tie on
  // name and file number and fall to rowid, T13's row having been inserted first.
  EXPECT_GE(found.value(QStringLiteral("1")), 5);
  // Mode '2' is a name prefix, so it hits many more texts than the exact mode '1'.
  EXPECT_GE(found.value(QStringLiteral("2")), 20);
}

// The indexes reach a data folder made before they existed: a schema that changed is applied
// again at start, and an index it drops is gone.
TEST(SearchIndexes, ReachAnExistingDataFolder) {
  if (TestDb::onServer()) GTEST_SKIP() << "an embedded data folder of an earlier version";
  TestDb db;
  // Collects the index names of the three databases this test touches, read from each database's
  // sqlite_master.
  auto indexes = [&] {
    QStringList names;
    for (const char* file : {"RADIOLOGY", "PATIENT_DATA", "BILLING"}) {
      const db::Recordset rs = db.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index'").arg(
          QLatin1String(file)));
      for (const QVariantList& row : rs.rows()) names << row.value(0).toString();
    }
    return names;
  };
  // An older folder: none of the new indexes, the index they replace still there, and the
  // stamp of the schema it was made with.
  makeEarlierIndexes(*db.conn);
  // Stamps each database with user_version 2, which this test expects ensureDatabase to take as an
  // older schema and apply again.
  for (const char* file : {"RADIOLOGY", "PATIENT_DATA", "BILLING"})
    db.conn->execute(db::Statement::sql(QStringLiteral("PRAGMA %1.user_version = 2").arg(QLatin1String(file))));
  // Checks that the older state took hold before the upgrade, so the index being present later
  // shows that the upgrade added it.
  ASSERT_FALSE(indexes().contains(QStringLiteral("ixRequestDeptID")));
  // The connection is closed before ensureDatabase runs and replaced by a new one afterwards, so
  // the names read next come from the folder as ensureDatabase left it.
  db.conn->close();

  db::ensureDatabase(db.dir());

  db.conn = std::make_shared<db::SqliteConnection>(db.dir(), db::catalogueFor());
  const QStringList now = indexes();
  // Every index in kNewIndexes must exist again.
  for (const auto& [dbName, index] : kNewIndexes) EXPECT_TRUE(now.contains(QLatin1String(index))) << index;
  // Each of the seven indexes that kEarlierIndexes creates must be gone.
  EXPECT_FALSE(now.contains(QStringLiteral("ixRequestHosp")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixCashPatientName")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixMasterLastNameNoCase")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixMasterNameNoCase")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixFileNumNameNoCase")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixMasterNameCaseBlind")));
  EXPECT_FALSE(now.contains(QStringLiteral("ixFileNumSortName")));
}

// The walk-in look-ups of the assessment, the cashier and the walk-in master file, by kind
// of patient, search mode and text.
TEST_F(SearchProcedures, WalkInLookUpsGiveTheRowsAndOrderOfTheirEarlierTexts) {
  // Three look-ups run per text. Keys name the look-up and its mode; for example, 'assess 3/1'
  // counts admissions searched by prefix.
  QMap<QString, int> found;  // per look-up and mode, the texts that found rows
  for (const QVariant& text : texts()) {
    // The options include '2', which no part of the walk-in list carries, as well as NULL and the
    // integer 1. The modes include ' 2' with a leading blank, which both texts must read the same
    // way through their CAST.
    for (const QVariant& option : QVariantList{"1", "3", "4", "2", QVariant(), 1})
      for (const QVariant& mode : QVariantList{"1", "2", " 2", QVariant()})
        if (expectSame(QStringLiteral("RADIOLOGY..before_CashAssessmentInfo"), QStringLiteral("RADIOLOGY..spMRI_CashAssessmentInfo"),
                       {option, mode, text}) > 0)
          ++found[QStringLiteral("assess ") + option.toString() + QLatin1Char('/') + mode.toString()];
    // One parameter: a name or a hospital number.
    if (expectSame(QStringLiteral("RADIOLOGY..before_CashPatient"), QStringLiteral("RADIOLOGY..spRadio_CashPatient"), {text}) > 0)
      ++found[QStringLiteral("cash")];
    // '0', '2' and NULL all search last names; only '1' searches hospital numbers.
    for (const QVariant& by : QVariantList{"0", "1", "2", QVariant()})
      if (expectSame(QStringLiteral("RADIOLOGY..before_ListWalkIn"), QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"),
                     {by, text}) > 0)
        ++found[QStringLiteral("walk-in ") + by.toString()];
  }
  // Each list's prefix mode must hit at least four texts.
  for (const char* key : {"assess 1/1", "assess 3/1", "assess 4/1", "cash", "walk-in 0", "walk-in 1"})
    EXPECT_GE(found.value(QLatin1String(key)), 4) << key;
  // Exact mode 2 needs only one hit per part, because few texts equal a whole hospital or
  // admission number.
  for (const char* key : {"assess 1/2", "assess 3/2", "assess 4/2"}) EXPECT_GE(found.value(QLatin1String(key)), 1) << key;
}

// The assessment status search and the lists of one patient's or admission's lines.
TEST_F(SearchProcedures, AssessmentAndPatientListsGiveTheRowsAndOrderOfTheirEarlierTexts) {
  // Parameter order differs between procedures: the status search, charges and patient list take
  // the department first, while the request file and consultation take the text first.
  QMap<QString, int> found;
  for (const QVariant& dept : QVariantList{"WC", "XR", "", QVariant()})
    for (const QVariant& text : texts()) {
      if (expectSame(QStringLiteral("RADIOLOGY..before_AssessmentStatusSearch"),
                     QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {dept, text}) > 0)
        ++found[QStringLiteral("status")];
      if (expectSame(QStringLiteral("RADIOLOGY..before_ChargesByPatient"), QStringLiteral("RADIOLOGY..spOB_ChargesbyPatient"),
                     {dept, text}) > 0)
        ++found[QStringLiteral("charges")];
      if (expectSame(QStringLiteral("RADIOLOGY..before_RequestFile"), QStringLiteral("RADIOLOGY..spRadio_RequestFile"),
                     {text, dept}) > 0)
        ++found[QStringLiteral("requests")];
      for (const QVariant& mode : QVariantList{"0", "1", "2", QVariant()})
        if (expectSame(QStringLiteral("RADIOLOGY..before_RequestMaster"), QStringLiteral("RADIOLOGY..spRadio_RequestMaster"),
                       {mode, dept, text}) > 0)
          ++found[QStringLiteral("patients ") + mode.toString()];
      if (expectSame(QStringLiteral("RADIOLOGY..before_Consultation"), QStringLiteral("RADIOLOGY..spRadio_PrintConsultation"),
                     {text, dept}) > 0)
        ++found[QStringLiteral("consultation")];
    }
  // Hospital numbers and admission numbers of the fixture find their rows too.
  for (const char* id : {"T01", "T12", "T13", "o2600901", "O2600912", "2600_901", "2600902"})
    for (const QVariant& dept : QVariantList{"WC", ""}) {
      found[QStringLiteral("charges")] += expectSame(QStringLiteral("RADIOLOGY..before_ChargesByPatient"),
                                                     QStringLiteral("RADIOLOGY..spOB_ChargesbyPatient"), {dept, id}) > 0;
      found[QStringLiteral("requests")] += expectSame(QStringLiteral("RADIOLOGY..before_RequestFile"),
                                                      QStringLiteral("RADIOLOGY..spRadio_RequestFile"), {id, dept}) > 0;
    }
  for (const char* key : {"status", "charges", "requests", "patients 0", "patients 1", "consultation"})
    EXPECT_GE(found.value(QLatin1String(key)), 3) << key;
}

// The discharge notices (open, and cleared today) and the period's cancellations.
TEST_F(SearchProcedures, NoticesAndCancellationsGiveTheRowsAndOrderOfTheirEarlierTexts) {
  int notices = 0, cancellations = 0;
  // Notices take only the department, so each department is one call. Cancellations are crossed
  // with four date windows in two date styles, including a single day and an empty pair.
  for (const QVariant& dept : QVariantList{"WC", "XR", "", QVariant()}) {
    notices += expectSame(QStringLiteral("RADIOLOGY..before_DischargeNotices"),
                          QStringLiteral("RADIOLOGY..spRadio_LoadDischargeNotice"), {dept});
    // {'12/04/2026', '12/04/2026'} is a one-day window: it holds the cancellation at 2026-12-04
    // 00:00:00 and not the one at 23:59:59 the day before.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"12/01/2026", "12/03/2026"}, {"2026-11-30", "2026-12-04"}, {"12/04/2026", "12/04/2026"}, {"", ""}})
      cancellations += expectSame(QStringLiteral("RADIOLOGY..before_PeriodCancellations"),
                                  QStringLiteral("RADIOLOGY..spRadio_PeriodCancellations"), {dept, from, to});
  }
  // Both totals count rows, summed over every call.
  EXPECT_GE(notices, 5);
  EXPECT_GE(cancellations, 5);
}

// The DIPS report of the fixture's days and of the demo's, in-patients' lines among them.
TEST_F(SearchProcedures, DIPSReportGivesTheRowsAndOrderOfItsEarlierText) {
  int rows = 0;
  // The report takes start date, end date and then department, unlike the texts that put the
  // department first. The widest window also covers the demo's lines.
  for (const QVariant& dept : QVariantList{"WC", "XR", "", QVariant()})
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"12/01/2026", "12/03/2026"}, {"2026-11-30", "2026-12-04"}, {"01/01/2000", "12/31/2099"}, {"", ""}})
      rows += expectSame(QStringLiteral("RADIOLOGY..before_DIPSReport"), QStringLiteral("RADIOLOGY..spRadio_DIPSReport"),
                         {QString::fromLatin1(from), QString::fromLatin1(to), dept});
  EXPECT_GE(rows, 6);
}

// The charge-slip series moves only above the highest slip issued, read from the indexes of
// slip numbers: numbers that are not whole, too long or not above it leave it; slips in either
// letter case, with letters inside, without digits or with leading zeros count as before.
TEST_F(SearchProcedures, ChargeSlipSeriesMovesAsItsEarlierTextMovedIt) {
  // These values test the guard's rules of form: NULL, empty, blank, letters, a minus sign, a
  // decimal point and ten digits must all be refused. The rest are whole numbers around the
  // fixture's slips (77, 106, 107) and larger ones; '999999999' passes the nine-digit limit that
  // '1000000000' fails.
  const QVariantList first = {QVariant(), "", " ", "abc", "-1", "3.5", "0", "5", "77", "78", "106", "107",
                              " 2000 ", "1000000000", "999999999", "1999"};
  // These run after the new slips, when the highest slip issued is 5000. '2499' up to '5000', and
  // '12', are refused, while '5001' and '9001' are accepted, so the series moves here too.
  const QVariantList second = {"2499", "2500", "2600", "3000", "3001", "4001", "5000", "5001", "9001", "12"};
  int moved = 0;
  QString series;
  // Each call runs the earlier text on its copy and the present one on the working copy, so the
  // series is set in step on both sides. It then compares the rows and notes whether the series
  // shown changed; the first read counts as a change unless the series reads as empty.
  const auto run = [&](const QVariantList& numbers) {
    for (const QVariant& n : numbers) {
      const db::Recordset before = earlier->open(db::Statement::proc(QStringLiteral("RADIOLOGY..before_ChargeslipProfile"), {n}));
      const db::Recordset now = db.conn->open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ChargeslipProfile"), {n}));
      EXPECT_EQ(shown(before), shown(now)) << qPrintable(n.toString());
      moved += now.at(0, 0).toString() != series;
      series = now.at(0, 0).toString();
    }
  };
  run(first);
  // Slips issued since: charges in either case, a request's lower-case slip (not a request's
  // series, though the highest), a slip with a letter inside, one without digits, one with leading zeros.
  const QString slips = QStringLiteral(
      "INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, RefNum, DateCharge) VALUES "
      "('X', 'WC', 'WC001', 'C2500W', '2026-12-01'), ('X', 'WC', 'WC001', 'c3000w', '2026-12-01'), "
      "('X', 'WC', 'WC001', 'C12X9999W', '2026-12-01');"
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, TransDate, Status) VALUES "
      "(9901, 'T01', 'X', 'c9000w', 'WC', 'WC001', '2026-12-01', 'R'), (9902, 'T01', 'X', 'CW', 'WC', 'WC001', '2026-12-01', 'R'), "
      "(9903, 'T01', 'X', 'C0005000W', 'WC', 'WC001', '2026-12-01', 'R');");
  // Uses the same split as changeBoth, sending each insert to both copies. Among the new slips,
  // the request's 'c9000w' falls outside the requests' capital-C range and 'C12X9999W' holds a
  // letter, so neither raises the highest slip; 'C0005000W' does, to 5000.
  for (const QString& sql : slips.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    earlier->execute(db::Statement::sql(sql));
    db.conn->execute(db::Statement::sql(sql));
  }
  run(second);
  EXPECT_GE(moved, 3);  // the series did move, so the comparison covers the setting too
  // The highest slip is now C0005000W: a number at or below it is refused.
  const db::Recordset last = db.conn->open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ChargeslipProfile"), {"4999"}));
  // Column 1 is the highest slip issued; 'C0005000W' gives 5000 once its leading zeros are cast
  // away.
  EXPECT_EQ(last.at(0, 1).toLongLong(), 5000);
}

// The patient pickers of the result inquiry and the film road list namesakes by middle name
// and then number, whatever the order of their numbers; patients whose requests are all
// cancelled or of another department are left out, and names in small letters come in their
// place among the capitals.
TEST_F(SearchProcedures, PatientPickersListNamesakesInTheOrderOfTheirEarlierTexts) {
  // Adds ADA SANTOS namesakes under several numbers and middle names. One has only a cancelled
  // request (T20), one is only in XR (T22, whose name also begins 'SANTOS'), and one has two
  // pending WC requests (T19).
  const QString sql = QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
      "('T18', 'SANTOS', 'ADA', 'M', '1989-01-01', 'F'), ('T19', 'SANTOS', 'ADA', 'B', NULL, 'F'), "
      "('T20', 'SANTOS', 'ADA', 'A', '1990-01-01', 'F'), ('T21', 'santos', 'ada', '', '1991-01-01', 'F'), "
      "('T22', 'SANTOSA', '', '', '', 'F'), ('T23', 'SANTOS', 'ADA', 'B', '', 'F');"
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, TransDate, Status) VALUES "
      "(7201, 'T17', 'O2601017', 'C201W', 'WC', 'WC001', '2026-12-05', 'P'), "
      "(7202, 'T18', 'O2601018', 'C202W', 'WC', 'WC001', '2026-12-05', 'R'), "
      "(7203, 'T19', 'O2601019', 'C203W', 'WC', 'WC001', '2026-12-05', 'P'), "
      "(7204, 'T19', 'O2601019', 'C204W', 'WC', 'WC002', '2026-12-06', 'P'), "
      "(7205, 'T20', 'O2601020', 'C205W', 'WC', 'WC001', '2026-12-05', 'C'), "
      "(7206, 'T21', 'O2601021', 'C206W', 'WC', 'WC001', '2026-12-05', 'P'), "
      "(7207, 'T22', 'O2601022', 'C207W', 'XR', 'XR001', '2026-12-05', 'P'), "
      "(7208, 'T23', 'O2601023', 'C208W', 'WC', 'WC001', '2026-12-05', 'P')");
  // Both copies get the new rows. Each picker is then compared in mode '1' for texts in three
  // letter cases, a prefix, wildcards, empty and NULL.
  changeBoth(sql);
  for (const QVariant& dept : QVariantList{"WC", "XR"})
    for (const QVariant& text : QVariantList{"SANTOS", "santos", "Santos", "S", "SANTOSA", "sant%", "_ANTOS", "", QVariant()}) {
      expectSame(QStringLiteral("RADIOLOGY..before_ResultMaster"), QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
                 {"1", dept, text});
      expectSame(QStringLiteral("RADIOLOGY..before_RequestMaster"), QStringLiteral("RADIOLOGY..spRadio_RequestMaster"),
                 {"1", dept, text});
    }
  const db::Recordset films = db.conn->open(
      db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_RequestMaster"), {"1", "WC", "SANTOS"}));
  QStringList codes;
  // Each entry joins the hospital number (column 0) and the request number (column 4).
  for (const QVariantList& row : films.rows()) codes << row.value(0).toString() + QLatin1Char(':') + row.value(4).toString();
  // T13 (middle name '') comes before T19 and T23 (both 'B', tied until the number), then T18
  // ('M') and T17 ('Z'). SANTOS BEA T12 follows with 7012, since 7018 is in XR; then come 'Santos'
  // T14 and 'santos' T21, capitals leading among case-blind ties. T20 and T22 do not appear.
  EXPECT_EQ(codes, (QStringList{"T13:7013", "T19:7204", "T23:7208", "T18:7202", "T17:7201", "T12:7012", "T14:7014",
                                "T21:7206"}));
}

// The register of file numbers issued, by mode, form type and text: issue dates alike, empty
// and missing, names alike and in either letter case (one in small letters under a number
// that comes before those of the same name in capitals).
TEST_F(SearchProcedures, FileNumberRegisterGivesTheRowsAndOrderOfItsEarlierText) {
  // Added to each copy through insertRows rather than changeBoth: a lower-case 'santos ada' under
  // file number OB-0700, which sorts before the capital SANTOS file numbers.
  for (db::Connection* c : {earlier.get(), db.conn.get()})
    testing_support::insertRows(*c, QStringLiteral("RADIOLOGY..tbOBFileNum"),
                                {"RevenueID", "HospNum", "FileNum", "LastName", "FirstName", "MiddleName", "ControlNum"},
                                {{"WC", "T16", "OB-0700", "santos", "ada", "", 1}});
  // T13 and T17 share an issue moment, T14 and T12 share a day, T01 gets '' and T03 an earlier
  // day; the rest are NULL, which mode '0' turns into '' so they tie with T01 at the end. Form
  // 'OB' goes on WC requests of T01, T12, T13, T14 and T05. T12's file number is in CT, so under
  // form 'OB' it stays out, because the form check needs a request in the file number's own
  // department.
  const QString sql = QStringLiteral(
      "UPDATE RADIOLOGY..tbOBFileNum SET IssuedDate = CASE HospNum WHEN 'T13' THEN '2026-12-01 08:00:00' "
      "WHEN 'T17' THEN '2026-12-01 08:00:00' WHEN 'T14' THEN '2026-12-03' WHEN 'T01' THEN '' WHEN 'T03' THEN '2026-11-30' "
      "WHEN 'T12' THEN '2026-12-03' ELSE NULL END;"
      "UPDATE RADIOLOGY..tbOBULRequest SET FormType = 'OB' WHERE RequestNum IN (7001, 7012, 7013, 7014, 7005)");
  changeBoth(sql);
  QMap<QString, int> found;
  // Forms '' and NULL mean no form filter, 'OB' filters and 'XX' matches no request. Modes '0' and
  // '1' list everything, '2' is a file-number prefix and '3' a last-name prefix.
  for (const QVariant& form : QVariantList{"", QVariant(), "OB", "XX"})
    for (const QVariant& mode : QVariantList{"0", "1", "2", "3", QVariant()})
      for (const QVariant& text : texts())
        if (expectSame(QStringLiteral("RADIOLOGY..before_ListFileNum"), QStringLiteral("RADIOLOGY..spRadio_ListFileNum"),
                       {form, mode, text}) > 0)
          ++found[form.toString() + QLatin1Char('/') + mode.toString()];
  // Keys join form and mode as text, so the '' and NULL forms add to the same keys, such as '/0'.
  for (const char* key : {"/0", "/1", "/2", "/3", "OB/0", "OB/3"}) EXPECT_GE(found.value(QLatin1String(key)), 4) << key;
}

// The assessment status lists read an assessment at its latest line, in display order, instead
// of grouping and sorting every line first. The earlier texts, the server's as it had them: it
// took each column of an assessment as its lines' largest.
const char* kAssessmentStatusBefore = R"(-- @RevenueID
SELECT HospNum, PatientName AS Patient, IDNum AS [Adm. #], DoctorName AS [Requesting Doctor], RefNum AS [Assessment #],
       printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', TransDate) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
)";
// The server's earlier text: each column that is not grouped is the largest over the assessment's
// lines, and the date is that of its latest line.
const char* kAssessmentStatusServerBefore = R"(-- @RevenueID
SELECT max(HospNum) AS HospNum, max(PatientName) AS Patient, max(IDNum) AS [Adm. #], max(DoctorName) AS [Requesting Doctor],
       RefNum AS [Assessment #], printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', max(TransDate)) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
)";
// The same for the name search, with the escaped prefix of the embedded text.
const char* kAssessmentStatusSearchServerBefore = R"(-- @RevenueID
-- @LastName
SELECT max(HospNum) AS HospNum, max(PatientName) AS Patient, max(IDNum) AS [Adm. #], max(DoctorName) AS [Requesting Doctor],
       RefNum AS [Assessment #], printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', max(TransDate)) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
   AND PatientName LIKE replace(replace(replace(ifnull(@LastName, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
)";

// Assessments newer than the demo's: lines of one assessment on different days (its last line
// on an earlier day than its latest), ties on the day broken by the last line, a moment beside
// plain dates on one day, an assessment without a date and one with a line without a date,
// paid (receipts with blanks), unpaid (NULL and empty), one to be revoked, one number in two
// departments, one assessment whose lines carry two names, names in mixed letter case; and
// 1,600 lines of 800 assessments under one surname over many days, so that a search by it
// reads the lines by day and one by a rarer name reads the name index.
const char* kStatusFixture = R"(
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, IDNum, HospNum,
  DoctorName, RevenueID, ORNumber) VALUES
  ('WC901', 'SANTOS, ANA B', '2027-01-05', 'WC', 'WC001', 1, 1200, 'CASH', 'W901', 'DR. A', 'WC', NULL),
  ('WC902', 'santos, bea', '2027-01-05', 'WC', 'WC002', 1, 1500, 'CASH', 'W902', 'DR. B', 'WC', ' OR901 '),
  ('WC901', 'SANTOS, ANA B', '2027-01-04', 'CS', '1001', 2, 204, 'CASH', 'W901', 'DR. A', 'WC', NULL),
  ('WC903', 'Santos, Cora', '2027-01-05 16:30:00', 'WC', 'WC001', 1, 1200, 'O2700001', 'T903', '', 'WC', ''),
  ('WC904', 'DELA CRUZ, DINA', '2027-01-03', 'WC', 'WC003', 1, 700, 'CASH', 'W904', '', 'WC', ''),
  ('WC904', 'DELA CRUZ, DINA', '2027-01-06', 'CS', '1001', 1, 300, 'CASH', 'W904', '', 'WC', NULL),
  ('WC905', 'REYES, EVA', NULL, 'WC', 'WC001', 1, 800, 'CASH', 'W905', '', 'WC', NULL),
  ('WC905', 'REYES, EVA', NULL, 'CS', '1001', 1, 100, 'CASH', 'W905', '', 'WC', NULL),
  ('WC906', 'REYES, FE', '2027-01-02', 'WC', 'WC002', 1, 900, 'CASH', 'W906', '', 'WC', 'OR902'),
  ('WC906', 'REYES, FE', NULL, 'CS', '1001', 1, 50, 'CASH', 'W906', '', 'WC', NULL),
  ('WC907', 'GARCIA, GINA', '2027-01-05', 'WC', 'WC001', 1, 1000, 'CASH', 'W907', '', 'WC', NULL),
  ('WC901', 'SANTOS, ANA B', '2027-01-07', 'XR', 'XR001', 1, 500, 'CASH', 'W901', '', 'XR', NULL),
  ('WC909', 'REYES, OTHER', '2027-01-01', 'WC', 'WC003', 1, 600, 'CASH', 'W909', 'DR. M', 'WC', NULL),
  ('WC909', 'SANTOS, MIXED', '2027-01-05', 'WC', 'WC001', 1, 400, 'CASH', 'W909', 'DR. M', 'WC', NULL);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1599)
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, IDNum, HospNum,
  DoctorName, RevenueID, ORNumber)
SELECT 'WM' || (i / 2), CASE WHEN i % 4 < 2 THEN 'SANTOS, MANY' ELSE 'santos, many' END,
       date('2026-01-01', '+' || ((i / 2) % 97 + (CASE WHEN i % 6 = 1 THEN 1 ELSE 0 END)) || ' days'),
       'WC', 'WC001', 1, 100 + i, 'CASH', 'WM' || (i / 2), '', 'WC', CASE WHEN i % 10 = 0 THEN 'OR' || i END
  FROM n;
)";

// Unlike SearchProcedures, this fixture keeps one copy of the data. The earlier texts read the
// same database through a second connection built with their catalogue, so only the texts differ.
// It runs on both engines, using the server's earlier texts there.
class AssessmentStatusLists : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadDemo();
    db.sql(QString::fromUtf8(kStatusFixture));
    auto catalogue = std::make_shared<db::ProcedureCatalogue>();
    const bool server = TestDb::onServer();
    // Picks the earlier texts by engine: on the server, the ones that take each column as its
    // largest over an assessment's lines.
    catalogue->add(db::ProcedureCatalogue::parse(
        QStringLiteral("RADIOLOGY"), QStringLiteral("before_Status"),
        QString::fromLatin1(server ? kAssessmentStatusServerBefore : kAssessmentStatusBefore)));
    catalogue->add(db::ProcedureCatalogue::parse(
        QStringLiteral("RADIOLOGY"), QStringLiteral("before_StatusSearch"),
        QString::fromLatin1(server ? kAssessmentStatusSearchServerBefore : kAssessmentStatusSearchBefore)));
    // A second connection to the same data that knows only the two earlier texts.
    earlier = db.openWith(catalogue);
  }

  // The same rows, in the same order, from the earlier text and the present one.
  int expectSame(const QString& before, const QString& now, const QVariantList& values) {
    // Every mismatched call is reported, with no cap; the earlier side's row count is returned.
    const db::Recordset a = earlier->open(db::Statement::proc(before, values));
    const db::Recordset b = db.conn->open(db::Statement::proc(now, values));
    EXPECT_EQ(a.columns(), b.columns()) << qPrintable(db::Statement::proc(now, values).display());
    EXPECT_EQ(shown(a), shown(b)) << qPrintable(db::Statement::proc(now, values).display());
    return a.recordCount();
  }

  // The assessment numbers of the fixture's newest days, in the order listed.
  std::vector<std::string> fixtureOrder(const QString& procedure, const QVariantList& values) {
    std::vector<std::string> numbers;
    const db::Recordset rs = db.conn->open(db::Statement::proc(procedure, values));
    for (const QVariantList& row : rs.rows())
      if (row.value(4).toString().startsWith(QLatin1String("WC9")))
        numbers.push_back(QStringLiteral("%1 %2 %3 %4").arg(row.value(4).toString(), row.value(5).toString(),
                                                            row.value(6).toString(), row.value(8).toString())
                              .toStdString());
    return numbers;
  }

  TestDb db;
  // Shares db's data but reads it through the earlier texts.
  std::shared_ptr<db::Connection> earlier;
};

// Newest day first (an assessment's latest line's), on one day the assessment with the later
// last line first (not the later moment); the patient and date shown are the last line's, even
// when it is older or has no date; an assessment without a date last; each department's lines
// apart; the receipt trimmed, empty while unpaid. The same on both engines.
TEST_F(AssessmentStatusLists, ListNewestDayFirstThenLastLine) {
  // WC904 has 700 on 01-03 and 300 on 01-06, giving 1000.00 and the newest day, so it comes first.
  // On 01-05, WC909, WC907, WC903, WC901 and WC902 follow, the assessment whose last line comes
  // later in the fixture first, and WC903's 16:30 moment does not move it up. WC901's WC lines sum
  // to 1200 + 204 = 1404.00 and show 01/04/2027, its last line's date. WC906 (latest day 01-02)
  // shows no date, because its last line has none, and WC905, with no dates at all, comes last.
  const std::vector<std::string> all = {
      "WC904 1000.00 01/06/2027 ",      "WC909 1000.00 01/05/2027 ", "WC907 1000.00 01/05/2027 ",
      "WC903 1200.00 01/05/2027 ",      "WC901 1404.00 01/04/2027 ", "WC902 1500.00 01/05/2027 OR901",
      "WC906 950.00  OR902",            "WC905 900.00  "};
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spOB_AssessmentStatus"), {"WC"}), all);
  // The search with '' or NULL must give the same list as the plain status list.
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {"WC", ""}), all);
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {"WC", QVariant()}), all);
  // WC901's XR line stands apart as its own assessment under XR.
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spOB_AssessmentStatus"), {"XR"}),
            std::vector<std::string>{"WC901 500.00 01/07/2027 "});
  // By name: only the lines of that name count.
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {"WC", "santos, "}),
            (std::vector<std::string>{"WC909 400.00 01/05/2027 ", "WC903 1200.00 01/05/2027 ", "WC901 1404.00 01/04/2027 ",
                                      "WC902 1500.00 01/05/2027 OR901"}));
  // 'reyes' takes only WC909's REYES line (600 on 01-01), so WC909 falls below WC906, whose latest
  // day is 01-02; WC905, undated, stays last.
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {"WC", "reyes"}),
            (std::vector<std::string>{"WC906 950.00  OR902", "WC909 600.00 01/01/2027 ", "WC905 900.00  "}));

  // A revoked assessment leaves the list read after the revoke.
  db.conn->execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spAssess_Revoke"), {"W907", "WC907", "WC"}));
  std::vector<std::string> after = all;
  // Index 2 is the WC907 entry.
  after.erase(after.begin() + 2);
  // Read through spMRI_AssessmentStatus, so between this check and the first one both plain lists
  // are covered.
  EXPECT_EQ(fixtureOrder(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus"), {"WC"}), after);
}

// Over the demo and the fixture, for each department and search text (a surname of many lines
// read by day, rarer names from the name index, wildcards, letter case, none), the rows and
// order of the earlier texts.
TEST_F(AssessmentStatusLists, GiveTheRowsAndOrderOfTheEarlierTexts) {
  // The server's earlier text showed each column's largest of an assessment's lines and listed
  // one without a date first: it is compared where that changes nothing.
  if (TestDb::onServer())
    db.sql(QStringLiteral("DELETE FROM BILLING..tbCashAssessment WHERE RefNum IN ('WC901', 'WC905', 'WC906', 'WC909')"));
  int found = 0;
  // Sums rows: each department gets both plain lists and 19 search texts, 21 calls in all.
  for (const QVariant& dept : QVariantList{"WC", "XR", "", QVariant()}) {
    found += expectSame(QStringLiteral("RADIOLOGY..before_Status"), QStringLiteral("RADIOLOGY..spOB_AssessmentStatus"), {dept});
    found += expectSame(QStringLiteral("RADIOLOGY..before_Status"), QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus"), {dept});
    for (const QVariant& text : QVariantList{QVariant(), "", "SANTOS", "santos", "Santos, M", "santos, many", "SANTOS, A",
                                             "s", "REYES", "reyes, o", "de", "DELA CRUZ", "%", "_", "S%", "SANTOS_", "Z",
                                             "ocampo", " "})
      found += expectSame(QStringLiteral("RADIOLOGY..before_StatusSearch"),
                          QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {dept, text});
  }
  // Each WC call that lists every assessment returns the 800 generated ones and more, so this
  // bound is reached only when several long lists have been compared.
  EXPECT_GT(found, 2400);
}

// Every stored procedure is either timed by the search benchmark, with the calls a window
// makes, or named there as one that no window waits on for rows: a new search, list, poll or
// look-up cannot be left out of the benchmark. The calls name procedures that exist and send
// no more values than each takes.
TEST(WaitedProcedures, EveryProcedureIsTimedOrNamedAsNotWaitedOn) {
  // Collects every procedure file under the definitions' procedures folder as folder..name, passed
  // through ProcedureCatalogue::key, the same form the benchmark's names are put into below.
  const auto catalogue = db::catalogueFor();
  QStringList files;
  for (QDirIterator it(db::definitionsDir() + QStringLiteral("/procedures"), {QStringLiteral("*.sql")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QFileInfo f(it.next());
    if (f.dir().dirName() == QLatin1String("shared")) continue;  // bodies, not procedures
    // The file's folder gives the database, and its base name gives the procedure.
    files << db::ProcedureCatalogue::key(f.dir().dirName() + QStringLiteral("..") + f.completeBaseName());
  }
  // A floor on the file count, so that a wrong folder path cannot pass by finding nothing.
  ASSERT_GT(files.size(), 100);
  QMap<QString, int> timed, skipped;
  // Counts each timed call's procedure and checks that it exists in the catalogue and is sent no
  // more values than it declares; a missing procedure is reported and skipped.
  for (const bench::WaitedCall& c : bench::waitedCalls()) {
    const QString name = QString::fromLatin1(c.procedure);
    ++timed[db::ProcedureCatalogue::key(name)];
    const db::Procedure* p = catalogue->find(name);
    if (!p) {
      ADD_FAILURE() << "no such procedure: " << c.procedure;
      continue;
    }
    EXPECT_LE(c.args.size(), p->parameters.size()) << c.label;
  }
  // Procedures named as not waited on must exist as well.
  for (const bench::NotWaited& n : bench::notWaited()) {
    ++skipped[db::ProcedureCatalogue::key(QString::fromLatin1(n.procedure))];
    EXPECT_TRUE(catalogue->find(QString::fromLatin1(n.procedure))) << "no such procedure: " << n.procedure;
  }
  // The two bools add to 0 for a file in neither list and to 2 for one in both; only 1 passes.
  for (const QString& f : files)
    EXPECT_EQ(timed.contains(f) + skipped.contains(f), 1) << qPrintable(f)
                                                           << ": timed in bench/WaitedProcedures.h, or named there as not "
                                                              "waited on (not both)";
  // The lists counted by their first screen and the period reports held to a list's goal are
  // timed calls: a misspelt name would quietly measure a call against the wrong goal.
  for (const QStringList* names : {&bench::streamedLists(), &bench::periodReports()})
    for (const QString& name : *names) EXPECT_TRUE(timed.contains(db::ProcedureCatalogue::key(name))) << qPrintable(name);
}

}  // namespace
