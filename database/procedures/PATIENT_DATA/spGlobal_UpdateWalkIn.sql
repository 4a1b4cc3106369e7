-- Corrects a walk-in patient's record and the master record under the same number. Without a
-- walk-in record under the hospital number it changes nothing at all. The master record takes
-- its town and province from the address list by the zip code; a zip code the list does not
-- have keeps the town and province it holds.
-- @HospNum
-- @LastName
-- @FirstName
-- @MiddleName
-- @BirthDate     "mm/dd/yyyy"; empty: no birth date; a text that is no date (a birth date
--                stored so by another program, sent back untouched) is written as it is
-- @Age
-- @Sex           "M", "F" or empty
-- @CivilStatus   "0" to "5"; "-1" when none was chosen; another code as it was stored
-- @HouseStreet
-- @Barangay
-- @ZipCode       the town's address code
UPDATE PATIENT_DATA..tbCashPatient
   SET LastName = ifnull(@LastName, ''), FirstName = ifnull(@FirstName, ''), MiddleName = ifnull(@MiddleName, ''),
       BirthDate = CASE WHEN trim(ifnull(@BirthDate, '')) = '' THEN NULL
                        ELSE ifnull(date(convert(datetime, @BirthDate)), @BirthDate) END,
       Age = ifnull(@Age, ''), Sex = ifnull(@Sex, ''),
       CivilStatus = ifnull(@CivilStatus, ''), HouseStreet = ifnull(@HouseStreet, ''), Barangay = ifnull(@Barangay, ''),
       ZipCode = ifnull(@ZipCode, ''), UpdatedDate = getdate()
 WHERE Hospnum = @HospNum;
INSERT OR IGNORE INTO PATIENT_DATA..tbMaster (HospNum)
SELECT Hospnum FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = @HospNum;
UPDATE PATIENT_DATA..tbMaster
   SET LastName = ifnull(@LastName, ''), FirstName = ifnull(@FirstName, ''), MiddleName = ifnull(@MiddleName, ''),
       BirthDate = CASE WHEN trim(ifnull(@BirthDate, '')) = '' THEN NULL
                        ELSE ifnull(date(convert(datetime, @BirthDate)), @BirthDate) END,
       Sex = ifnull(@Sex, ''), CivilStatus = ifnull(@CivilStatus, ''),
       HouseStreet = ifnull(@HouseStreet, ''), Barangay = ifnull(@Barangay, ''), ZipCode = ifnull(@ZipCode, ''),
       Town = ifnull((SELECT Town FROM BUILD_FILE..tbCoAddress WHERE ZipCode = @ZipCode), Town),
       Province = ifnull((SELECT Province FROM BUILD_FILE..tbCoAddress WHERE ZipCode = @ZipCode), Province)
 WHERE HospNum = @HospNum AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = @HospNum);
