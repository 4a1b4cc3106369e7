-- A patient's requests in a department that are not cancelled, latest first. Field 1 is
-- the request number.
-- @HospNum
-- @RevenueID
-- The patient's requests are read first, from their own index.
WITH own AS MATERIALIZED (
  SELECT RequestNum FROM RADIOLOGY..tbOBULRequest WHERE HospNum = @HospNum AND RevenueID = @RevenueID)
SELECT r.RequestNum AS "Request #",
       CASE WHEN r.TransDate IS NULL OR r.TransDate = '' THEN '' ELSE strftime('%m/%d/%Y', r.TransDate) END AS "Request Date",
       r.RefNum AS "Slip #",
       r.Description AS Examination,
       CASE r.Status WHEN 'R' THEN 'WITH RESULT' ELSE 'PENDING' END AS Status,
       r.IDNum AS "Adm #",
       r.ItemID AS Code
  FROM own k
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = k.RequestNum
 WHERE r.Status <> 'C'
 ORDER BY r.TransDate DESC, r.RequestNum DESC;
