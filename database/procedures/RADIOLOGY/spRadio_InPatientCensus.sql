-- The in-patient census: the admissions not yet discharged, with the patient, room, station,
-- admission, attending doctor, account, admitting diagnosis and the number of the
-- department's requests (charge slips with a line not cancelled) made for the admission.
-- Arrangement "S": grouped by station (rooms without one last, under an empty station), by
-- patient within it, each row carrying its station's count and number of requests,
-- StationFirst on the station's first row and StationLast on its last; any other
-- arrangement: all patients alphabetically.
-- @Arrangement
WITH census AS (
  SELECT p.IDNum, p.HospNum, p.RoomID, p.AdmDate, ifnull(nullif(trim(r.Station), ''), '') AS Station,
         ifnull(m.LastName, '') AS LastName, ifnull(m.FirstName, '') AS FirstName, ifnull(m.MiddleName, '') AS MiddleName,
         trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
         CASE WHEN d.DoctorID IS NULL THEN '' ELSE trim(ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, ''), ', ') END
           AS AttendingDr,
         ifnull(a.Company, '') AS Account, ifnull(h.AdmDiagnosis, '') AS Diagnosis,
         (SELECT count(DISTINCT q.RefNum) FROM RADIOLOGY..tbOBULRequest q
           WHERE q.IDNum = p.IDNum AND q.Status <> 'C') AS Requests
    FROM PATIENT_DATA..tbPatient2 p
    LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
    LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr
    LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = p.AccountNum AND p.AccountNum <> ''
    LEFT JOIN PATIENT_DATA..tbPatientHistory h ON h.IDNum = p.IDNum
   WHERE p.DischargeDate IS NULL),
arranged AS (
  SELECT c.*, CASE WHEN upper(ifnull(@Arrangement, '')) = 'S' THEN 1 ELSE 0 END AS ByStation FROM census c)
SELECT IDNum, HospNum, RoomID, AdmDate, Station,
       CASE WHEN Station = '' THEN 'NO STATION' ELSE Station END AS StationName, PatientName, AttendingDr, Account, Diagnosis, Requests,
       row_number() OVER (ORDER BY CASE WHEN ByStation = 1 AND Station = '' THEN 1 ELSE 0 END,
                                   CASE WHEN ByStation = 1 THEN Station ELSE '' END,
                                   LastName, FirstName, MiddleName, IDNum) AS RowNum,
       row_number() OVER s AS StationRow,
       CASE WHEN ByStation = 1 AND row_number() OVER s = 1 THEN 1 ELSE 0 END AS StationFirst,
       CASE WHEN ByStation = 1 AND row_number() OVER s = count(*) OVER t THEN 1 ELSE 0 END AS StationLast,
       count(*) OVER t AS StationCount,
       sum(Requests) OVER t AS StationRequests
  FROM arranged
WINDOW t AS (PARTITION BY Station), s AS (PARTITION BY Station ORDER BY LastName, FirstName, MiddleName, IDNum)
 ORDER BY RowNum;
