-- The 24-hour film report: the requests from one day to another (both whole days; cancelled
-- ones aside) that used or wasted films, with both counts per film size (8x10, 10x12, 11x14,
-- 14x14, 14x17, 15x30, 17x24), their totals, and per size the films used and wasted together
-- (Both1 .. Both7), so that the report can sum each column.
-- @StartDate
-- @EndDate
SELECT r.RequestNum, r.TransDate, r.HospNum, r.IDNum, r.RoomID, r.ItemID, r.Description AS Examination,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
       r.Film1 AS Used1, r.Film2 AS Used2, r.Film3 AS Used3, r.Film4 AS Used4, r.Film5 AS Used5, r.Film6 AS Used6,
       r.Film7 AS Used7,
       r.FilmWaste1 AS Waste1, r.FilmWaste2 AS Waste2, r.FilmWaste3 AS Waste3, r.FilmWaste4 AS Waste4,
       r.FilmWaste5 AS Waste5, r.FilmWaste6 AS Waste6, r.FilmWaste7 AS Waste7,
       r.Film1 + r.FilmWaste1 AS Both1, r.Film2 + r.FilmWaste2 AS Both2, r.Film3 + r.FilmWaste3 AS Both3,
       r.Film4 + r.FilmWaste4 AS Both4, r.Film5 + r.FilmWaste5 AS Both5, r.Film6 + r.FilmWaste6 AS Both6,
       r.Film7 + r.FilmWaste7 AS Both7,
       r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7 AS UsedTotal,
       r.FilmWaste1 + r.FilmWaste2 + r.FilmWaste3 + r.FilmWaste4 + r.FilmWaste5 + r.FilmWaste6 + r.FilmWaste7 AS WasteTotal,
       r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7
         + r.FilmWaste1 + r.FilmWaste2 + r.FilmWaste3 + r.FilmWaste4 + r.FilmWaste5 + r.FilmWaste6 + r.FilmWaste7
         AS AllTotal
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.TransDate >= date(convert(datetime, @StartDate))
   AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
   AND r.Status <> 'C'
   AND r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7
       + r.FilmWaste1 + r.FilmWaste2 + r.FilmWaste3 + r.FilmWaste4 + r.FilmWaste5 + r.FilmWaste6 + r.FilmWaste7 > 0
 ORDER BY r.TransDate, r.RequestNum;
