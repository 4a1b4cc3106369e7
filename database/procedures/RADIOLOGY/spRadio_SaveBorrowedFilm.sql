-- Records a loan of a request's films (action '0': who borrowed them and where they went)
-- or their return (action '1': who returned them; the location is not used). Both take the
-- present moment and the user who recorded them. A request that already has films out gets
-- no second loan (the index on open loans refuses it); a return closes the open loan.
-- @RevenueID
-- @Action      '0' borrow, '1' return
-- @RequestNum
-- @Person      the borrower, or who returned the films
-- @Location
-- @UserID      the employee who records it
INSERT INTO RADIOLOGY..tbRadioBorrowedFilm (RevenueID, RequestNum, BorrowedBy, Location, BorrowedDate, BorrowUserID)
SELECT @RevenueID, CAST(trim(@RequestNum) AS INTEGER), ifnull(@Person, ''), ifnull(@Location, ''), getdate(),
       ifnull(@UserID, '')
 WHERE @Action = '0';
UPDATE RADIOLOGY..tbRadioBorrowedFilm
   SET ReturnedBy = ifnull(@Person, ''), ReturnedDate = getdate(), ReturnUserID = ifnull(@UserID, '')
 WHERE @Action = '1' AND RevenueID = @RevenueID AND RequestNum = CAST(trim(@RequestNum) AS INTEGER)
   AND ReturnedDate IS NULL;
