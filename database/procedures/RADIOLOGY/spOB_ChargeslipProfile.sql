-- Sets the number the charge-slip series continues from, provided that it is a whole number
-- above every charge slip issued ("C" digits "W" on a request or a charge): the test and
-- the setting are one step, so a slip issued meanwhile is counted. Gives the counter as it
-- then stands and the highest number issued (0 for none).
-- @CSlip         the number part of the next charge-slip number
WITH issued(n) AS (
  SELECT CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER) FROM RADIOLOGY..tbOBULRequest
   WHERE RefNum >= 'C0' AND RefNum < 'C:' AND RefNum LIKE 'C%W'
     AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'
  UNION ALL
  SELECT CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER) FROM BILLING..tbCharges
   WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*')
UPDATE RADIOLOGY..tbOBULOPD
   SET CSlip = CAST(@CSlip AS INTEGER)
 WHERE trim(ifnull(@CSlip, '')) <> '' AND NOT trim(@CSlip) GLOB '*[^0-9]*' AND length(trim(@CSlip)) <= 9
   AND CAST(@CSlip AS INTEGER) > ifnull((SELECT max(n) FROM issued), 0);
SELECT CSlip,
       ifnull((SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM (
                 SELECT RefNum FROM RADIOLOGY..tbOBULRequest
                  WHERE RefNum >= 'C0' AND RefNum < 'C:' AND RefNum LIKE 'C%W'
                 UNION ALL
                 SELECT RefNum FROM BILLING..tbCharges WHERE RefNum LIKE 'C%W')
               WHERE NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'), 0) AS LastIssued
  FROM RADIOLOGY..tbOBULOPD;
