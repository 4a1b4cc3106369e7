-- The company class of an out-patient registration billed at the HMO rate: a row only when
-- the registration's patient is under a prepaid health plan (class "P"), none otherwise.
-- @IDNum
SELECT m.CompanyClassID AS Class
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
 WHERE o.IDNum = @IDNum AND m.CompanyClassID = 'P';
