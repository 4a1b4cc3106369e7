-- A patient's master record with the file numbers of the X-ray, ultrasound and CT sections
-- (from the section's latest request that carries one).
-- @HospNum
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.CivilStatus, m.Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       (SELECT FileNum FROM RADIOLOGY..tbOBULRequest WHERE HospNum = m.HospNum AND RevenueID = 'XR' AND FileNum <> ''
         ORDER BY RequestNum DESC LIMIT 1) AS XRayNum,
       (SELECT FileNum FROM RADIOLOGY..tbOBULRequest WHERE HospNum = m.HospNum AND RevenueID IN ('US', 'WC')
           AND FileNum <> '' ORDER BY RequestNum DESC LIMIT 1) AS UltraNum,
       (SELECT FileNum FROM RADIOLOGY..tbOBULRequest WHERE HospNum = m.HospNum AND RevenueID = 'CT' AND FileNum <> ''
         ORDER BY RequestNum DESC LIMIT 1) AS CTNum,
       nullif(m.TelNum, '') AS TelNum, m.HouseStreet, m.Barangay, m.ZipCode, m.Town, nullif(m.Province, '') AS Province
  FROM PATIENT_DATA..tbMaster m
 WHERE m.HospNum = @HospNum;
