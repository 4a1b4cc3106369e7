-- The special HMO code of a patient's admission or registration, or NULL.
-- @IDNum
SELECT h.HMOCode
  FROM RADIOLOGY..tbRadioSpecialHMO h
 WHERE h.AccountNum = (SELECT AccountNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum
                       UNION ALL
                       SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = @IDNum
                       LIMIT 1);
