-- The hospital number of an admission or out-patient registration.
-- @IDNum
SELECT HospNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum
UNION ALL
SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = @IDNum;
