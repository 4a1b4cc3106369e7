-- The department's schedules of one date, by time. The window reads the columns by
-- position: 1 the date, 2 the time, 3 hospital number, 4 admission number, 6 and 7 the
-- examination, 9 the schedule's number, 10 address, 11 age and sex, 12 to 14 the names.
-- @RevenueID
-- @SchedDate     a date ("mm/dd/yyyy" or "yyyy-mm-dd")
SELECT s.SchedDate AS [Date], s.SchedTime AS [Time], s.HospNum AS [Hosp. No.], s.IDNum AS [Adm. No.],
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS Patient,
       s.ItemID AS Code, ifnull(e.OtherRevenue, '') AS Examination, s.UserID AS [Entered By],
       s.SequenceNum AS [Seq. #],
       trim(ifnull(m.HouseStreet, '') || ' ' || ifnull(m.Barangay, '') || ' ' || ifnull(m.Town, ''), ' ') AS Address,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', s.SchedDate) - strftime('%Y', m.BirthDate) AS TEXT) END
         || '/' || ifnull(m.Sex, '') AS [Age/Gender],
       ifnull(m.LastName, '') AS LastName, ifnull(m.FirstName, '') AS FirstName, ifnull(m.MiddleName, '') AS MiddleName
  FROM RADIOLOGY..tbRadioSchedule s
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = s.HospNum
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = s.ItemID
 WHERE s.RevenueID = @RevenueID AND s.SchedDate = date(convert(datetime, @SchedDate))
 ORDER BY s.SchedTime, s.SequenceNum;
