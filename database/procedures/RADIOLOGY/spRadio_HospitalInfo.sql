-- The hospital's name and address, for the headings of reports that are given no values
-- (the in-patient census).
SELECT ifnull(Company, '') AS Company, ifnull(Address1, '') AS Address
  FROM PATIENT_DATA..tbHospitalInfo
 LIMIT 1;
