-- Sets the number the charge-slip series continues from, provided that it is a whole number
-- above every charge slip issued ("C" digits "W" on a request or a charge): the test and
-- the setting are one step, so a slip issued meanwhile is counted. Gives the counter as it
-- then stands and the highest number issued (0 for none).
-- @CSlip         the number part of the next charge-slip number
--
-- Each table's highest slip number is the last entry of its index of slip numbers
-- (ixRequestSlipNumber, ixChargesSlipNumber), whose terms the searches repeat word for word.
-- A request's slip is an upper-case "C" (a charge's either case); "CW" counts as 0, as none.
WITH issued(n) AS (
  SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM RADIOLOGY..tbOBULRequest
   WHERE substr(RefNum, 1, 1) = 'C' AND RefNum LIKE 'C%W'
     AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'
  UNION ALL
  SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM BILLING..tbCharges
   WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*')
UPDATE RADIOLOGY..tbOBULOPD
   SET CSlip = CAST(@CSlip AS INTEGER)
 WHERE trim(ifnull(@CSlip, '')) <> '' AND NOT trim(@CSlip) GLOB '*[^0-9]*' AND length(trim(@CSlip)) <= 9
   AND CAST(@CSlip AS INTEGER) > ifnull((SELECT max(n) FROM issued), 0);
WITH issued(n) AS (
  SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM RADIOLOGY..tbOBULRequest
   WHERE substr(RefNum, 1, 1) = 'C' AND RefNum LIKE 'C%W'
     AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'
  UNION ALL
  SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM BILLING..tbCharges
   WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*')
SELECT CSlip, ifnull((SELECT max(n) FROM issued), 0) AS LastIssued
  FROM RADIOLOGY..tbOBULOPD;
