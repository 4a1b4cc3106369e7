-- Gives a request, its result and its patient a corrected file number: the request and its
-- result carry it, and a number new to the patient is recorded for the request's department
-- with the next control number of that file number (1 for a number nobody had). An empty
-- file number changes nothing, and so does a request without a stored result.
-- @HospNum
-- @FileNum
-- @RequestNum
INSERT OR REPLACE INTO RADIOLOGY..tbOBFileNum
  (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate)
SELECT r.RevenueID, @HospNum, @FileNum, ifnull(m.LastName, ''), ifnull(m.FirstName, ''), ifnull(m.MiddleName, ''),
       ifnull((SELECT MAX(ControlNum) FROM RADIOLOGY..tbOBFileNum WHERE RevenueID = r.RevenueID AND FileNum = @FileNum), 0) + 1,
       getdate()
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = @HospNum
 WHERE r.RequestNum = @RequestNum AND ifnull(@FileNum, '') <> '' AND ifnull(@HospNum, '') <> ''
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULResult s WHERE s.RequestNum = @RequestNum)
   AND NOT EXISTS (SELECT 1 FROM RADIOLOGY..tbOBFileNum f
                    WHERE f.RevenueID = r.RevenueID AND f.HospNum = @HospNum AND f.FileNum = @FileNum);
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = @FileNum
 WHERE RequestNum = @RequestNum AND ifnull(@FileNum, '') <> ''
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULResult s WHERE s.RequestNum = @RequestNum);
UPDATE RADIOLOGY..tbOBULResult SET FileNum = @FileNum
 WHERE RequestNum = @RequestNum AND ifnull(@FileNum, '') <> ''
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest q WHERE q.RequestNum = @RequestNum);
