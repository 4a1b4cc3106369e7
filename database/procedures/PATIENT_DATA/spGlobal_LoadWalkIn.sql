-- One walk-in patient's record. Address3 is the town and province of the address code.
-- @HospNum
SELECT c.Hospnum AS HospNum, c.LastName, c.FirstName, c.MiddleName, c.BirthDate, c.Age, c.Sex,
       c.CivilStatus AS CivilStatusId, c.HouseStreet AS Address1, c.Barangay AS Address2,
       CASE WHEN a.ZipCode IS NULL THEN '' ELSE a.Town || ', ' || a.Province END AS Address3, c.ZipCode
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE c.Hospnum = @HospNum;
