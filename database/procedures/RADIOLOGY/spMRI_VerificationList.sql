-- The women's-care unit's saved results still waiting for their verification, of the
-- patients whose last name begins with the text. The twenty fields come in the order the
-- verification window reads them; dates as stored.
-- @LastName
SELECT r.HospNum, r.RequestNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.IDNum, r.TransDate,
       r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7 AS Films,
       r.RoomID,
       trim(ifnull(ad.FirstName, '') || ' ' || ifnull(ad.LastName, '')) AS AttendingDoctor,
       m.Sex, m.BirthDate, m.CivilStatus,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', 'now') - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       COALESCE(a.AdmDate, o.AdmDate) AS AdmDate,
       s.Result AS Interpretation, s.ResultDate,
       trim(ifnull(rd.FirstName, '') || ' ' || ifnull(rd.MiddleName, '') || ' ' || ifnull(rd.LastName, '')) AS Radiologist
  FROM RADIOLOGY..tbOBULResult s
  -- From the results awaiting verification (a small index of their own) to their requests.
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = s.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = r.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor ad ON ad.DoctorID = COALESCE(NULLIF(a.AttendingDr, ''), NULLIF(o.DoctorID, ''), r.RequestDocID)
  LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = s.RadCode
 WHERE r.RevenueID = 'WC' AND ifnull(s.VerifyByID, '') = '' AND r.Status <> 'C'
   AND ifnull(m.LastName, '') LIKE ifnull(@LastName, '') || '%'
 ORDER BY m.LastName, m.FirstName, s.ResultDate;
