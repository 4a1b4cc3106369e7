-- The company class of an out-patient registration's patient ("P": a prepaid health plan).
-- @IDNum
SELECT m.CompanyClassID AS Class
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
 WHERE o.IDNum = @IDNum;
