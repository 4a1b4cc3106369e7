-- Whether a hospital number is already held by a walk-in patient or any patient's master
-- record (RecCount above 0).
-- @HospNum
SELECT (SELECT COUNT(*) FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = @HospNum)
     + (SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = @HospNum) AS RecCount;
