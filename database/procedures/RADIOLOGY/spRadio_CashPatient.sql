-- Walk-in patients for the cashier's look-up, by the start of the last name or by hospital
-- number. The window reads the columns by position: 1 hospital number, 2 registration number
-- ("CASH": a walk-in has none), 3 to 5 the names, 6 house and street, 7 barangay, 8 town,
-- 9 birth date, 10 age, 11 civil status code, 12 sex.
-- @Name
SELECT c.Hospnum AS HospNum, 'CASH' AS IDNum, c.LastName, c.FirstName, c.MiddleName, c.HouseStreet, c.Barangay,
       trim(ifnull(t.Town, '') || CASE WHEN ifnull(t.Province, '') <> '' THEN ', ' || t.Province ELSE '' END) AS Town,
       c.BirthDate, c.Age, c.CivilStatus, c.Sex
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress t ON t.ZipCode = c.ZipCode
 WHERE trim(ifnull(@Name, '')) <> ''
   AND (c.LastName LIKE trim(@Name) || '%' OR c.Hospnum = trim(@Name))
 ORDER BY c.LastName, c.FirstName, c.Hospnum;
