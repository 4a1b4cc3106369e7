-- The films of a department that came back from loan, for the returned films report, in the
-- order of the sort letter: A patient name, B examination, C result date, D borrower,
-- E date borrowed, F location, G who recorded the loan, H who returned the films, I date
-- returned, J who recorded the return.
-- @RevenueID
-- @SortType
SELECT b.LoanID, b.RequestNum, r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')) AS PatientName,
       r.Description AS Exam, s.ResultDate, b.BorrowedBy, b.Location, b.BorrowedDate,
       trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')) AS Encoder,
       b.ReturnedBy, b.ReturnedDate,
       trim(ifnull(x.FirstName, '') || ' ' || ifnull(x.LastName, '')) AS ReturnEncoder
  FROM RADIOLOGY..tbRadioBorrowedFilm b
  JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = b.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN RADIOLOGY..tbOBULResult s ON s.RequestNum = b.RequestNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = b.BorrowUserID
  LEFT JOIN PASSWORD..tbPasswordMain x ON x.EmployeeID = b.ReturnUserID
 WHERE b.RevenueID = @RevenueID AND b.ReturnedDate IS NOT NULL
 ORDER BY CASE ifnull(@SortType, 'A')
            WHEN 'B' THEN r.Description
            WHEN 'C' THEN ifnull(s.ResultDate, '')
            WHEN 'D' THEN b.BorrowedBy
            WHEN 'E' THEN b.BorrowedDate
            WHEN 'F' THEN b.Location
            WHEN 'G' THEN trim(ifnull(e.LastName, '') || ' ' || ifnull(e.FirstName, ''))
            WHEN 'H' THEN b.ReturnedBy
            WHEN 'I' THEN b.ReturnedDate
            WHEN 'J' THEN trim(ifnull(x.LastName, '') || ' ' || ifnull(x.FirstName, ''))
            ELSE ifnull(m.LastName, '') || ' ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')
          END, b.LoanID;
