-- The department's schedules from one date to another, by date and time (Report_Schedule.rpt).
-- @RevenueID
-- @StartDate     a date ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @EndDate
SELECT s.SchedDate, s.SchedTime, s.HospNum, s.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS Patient,
       s.ItemID, ifnull(e.OtherRevenue, '') AS Examination
  FROM RADIOLOGY..tbRadioSchedule s
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = s.HospNum
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = s.ItemID
 WHERE s.RevenueID = @RevenueID
   AND s.SchedDate BETWEEN date(convert(datetime, @StartDate)) AND date(convert(datetime, @EndDate))
 ORDER BY s.SchedDate, s.SchedTime, s.SequenceNum;
