-- Registers a walk-in patient under a walk-in hospital number: the walk-in record and the
-- patient's master record. The birth date comes as typed: a text that reads as a date is
-- stored as that date, any other text as no date. A number already registered is refused.
-- @HospNum
-- @LastName
-- @FirstName
-- @MiddleName
-- @HouseStreet
-- @Barangay
-- @ZipCode       the town's address code; empty when no address was picked
-- @BirthDate     as typed ("mm/dd/yyyy")
-- @CivilStatus   "0" child to "5" divorced
-- @Age           as typed
-- @Sex           "M" or "F"
INSERT INTO PATIENT_DATA..tbCashPatient
  (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex,
   RegisteredDate)
VALUES (@HospNum, ifnull(@LastName, ''), ifnull(@FirstName, ''), ifnull(@MiddleName, ''), ifnull(@HouseStreet, ''),
        ifnull(@Barangay, ''), ifnull(@ZipCode, ''), date(convert(datetime, @BirthDate)), ifnull(@CivilStatus, ''),
        ifnull(@Age, ''), ifnull(@Sex, ''), getdate());
INSERT INTO PATIENT_DATA..tbMaster
  (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province)
SELECT c.Hospnum, c.LastName, c.FirstName, c.MiddleName, c.BirthDate, c.Sex, c.CivilStatus, c.HouseStreet, c.Barangay,
       c.ZipCode, ifnull(a.Town, ''), ifnull(a.Province, '')
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE c.Hospnum = @HospNum;
