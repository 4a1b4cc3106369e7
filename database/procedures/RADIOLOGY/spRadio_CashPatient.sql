-- Walk-in patients for the cashier's look-up, by the start of the last name or by hospital
-- number. The window reads the columns by position: 1 hospital number, 2 registration number
-- ("CASH": a walk-in has none), 3 to 5 the names, 6 house and street, 7 barangay, 8 town,
-- 9 birth date, 10 age, 11 civil status code, 12 sex.
-- @Name
-- The walk-in of the number and the walk-ins of the name are branches of their own, each read
-- from its own index (the names' range, letter case aside as LIKE compares, only narrows the
-- index read; the LIKE decides). A walk-in found by its number is not listed again by name.
SELECT c.Hospnum AS HospNum, 'CASH' AS IDNum, c.LastName AS LastName, c.FirstName AS FirstName,
       c.MiddleName AS MiddleName, c.HouseStreet AS HouseStreet, c.Barangay AS Barangay,
       trim(ifnull(t.Town, '') || CASE WHEN ifnull(t.Province, '') <> '' THEN ', ' || t.Province ELSE '' END) AS Town,
       c.BirthDate AS BirthDate, c.Age AS Age, c.CivilStatus AS CivilStatus, c.Sex AS Sex
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress t ON t.ZipCode = c.ZipCode
 WHERE trim(ifnull(@Name, '')) <> '' AND c.Hospnum = trim(@Name)
UNION ALL
SELECT c.Hospnum, 'CASH', c.LastName, c.FirstName, c.MiddleName, c.HouseStreet, c.Barangay,
       trim(ifnull(t.Town, '') || CASE WHEN ifnull(t.Province, '') <> '' THEN ', ' || t.Province ELSE '' END),
       c.BirthDate, c.Age, c.CivilStatus, c.Sex
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress t ON t.ZipCode = c.ZipCode
 WHERE trim(ifnull(@Name, '')) <> ''
   AND c.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(trim(@Name))
   AND c.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(trim(@Name)), x'FF')
   AND c.LastName LIKE trim(@Name) || '%' AND c.Hospnum <> trim(@Name)
 ORDER BY LastName, FirstName, HospNum;
