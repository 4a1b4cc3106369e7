-- The film consumption report of one day: the requests of that day (cancelled ones aside)
-- that used films, with their counts per film size (8x10, 10x12, 11x14, 14x14, 14x17, 15x30,
-- 17x24), put into the daily film report's rows of the user who runs it (RadioDaily.rpt
-- prints them). The user's earlier rows are replaced.
-- @ReportDate    the day ("mm/dd/yyyy")
-- @UserID        employee code of the user who prints
DELETE FROM RADIOLOGY..tbRadioDailyFilmRep WHERE UserID = ifnull(@UserID, '');
INSERT INTO RADIOLOGY..tbRadioDailyFilmRep
  (UserID, Kind, ReportDate, RequestNum, TransDate, HospNum, IDNum, PatientName, RoomID, ItemID, Examination,
   Film1, Film2, Film3, Film4, Film5, Film6, Film7, Total)
SELECT ifnull(@UserID, ''), 'U', date(convert(datetime, @ReportDate)), r.RequestNum, r.TransDate, r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', '),
       r.RoomID, r.ItemID, r.Description,
       r.Film1, r.Film2, r.Film3, r.Film4, r.Film5, r.Film6, r.Film7,
       r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.TransDate >= date(convert(datetime, @ReportDate))
   AND r.TransDate < date(convert(datetime, @ReportDate), '+1 day')
   AND r.Status <> 'C'
   AND r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7 > 0
 ORDER BY r.RequestNum;
