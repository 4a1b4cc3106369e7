-- The loan of a request's films that has not come back yet; no row when the films are in.
-- @RevenueID
-- @RequestNum
SELECT LoanID, RequestNum, BorrowedBy, Location, BorrowedDate, BorrowUserID
  FROM RADIOLOGY..tbRadioBorrowedFilm
 WHERE RevenueID = @RevenueID AND RequestNum = CAST(trim(ifnull(@RequestNum, '')) AS INTEGER)
   AND ReturnedDate IS NULL
 ORDER BY LoanID DESC
 LIMIT 1;
