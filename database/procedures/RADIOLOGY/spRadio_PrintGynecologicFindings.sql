-- The finding check boxes of a gynecologic result as its reports print them: the check string
-- of the saved row (R023, the boxes' states joined by "|") as one column a box, C00 for the
-- first: 1 when the box reads ticked, 0 when not. A part reads as the number it begins with
-- (none: 0), to the nearest whole number with a half to the even one, as the forms read it
-- back; a part that is not there reads as not ticked.
-- @RequestNum
WITH RECURSIVE parts(i, part, rest) AS (
  SELECT -1, NULL, (SELECT R023 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = @RequestNum) || '|'
  UNION ALL
  SELECT i + 1, substr(rest, 1, instr(rest, '|') - 1), substr(rest, instr(rest, '|') + 1)
    FROM parts
   WHERE rest <> '' AND i < 18
),
states AS (
  SELECT i, CASE WHEN CAST(part AS REAL) > 0.5 AND CAST(part AS REAL) < 1.5 THEN 1 ELSE 0 END AS ticked
    FROM parts
   WHERE i >= 0
)
SELECT ifnull(max(CASE WHEN i = 0 THEN ticked END), 0) AS C00,
       ifnull(max(CASE WHEN i = 1 THEN ticked END), 0) AS C01,
       ifnull(max(CASE WHEN i = 2 THEN ticked END), 0) AS C02,
       ifnull(max(CASE WHEN i = 3 THEN ticked END), 0) AS C03,
       ifnull(max(CASE WHEN i = 4 THEN ticked END), 0) AS C04,
       ifnull(max(CASE WHEN i = 5 THEN ticked END), 0) AS C05,
       ifnull(max(CASE WHEN i = 6 THEN ticked END), 0) AS C06,
       ifnull(max(CASE WHEN i = 7 THEN ticked END), 0) AS C07,
       ifnull(max(CASE WHEN i = 8 THEN ticked END), 0) AS C08,
       ifnull(max(CASE WHEN i = 9 THEN ticked END), 0) AS C09,
       ifnull(max(CASE WHEN i = 10 THEN ticked END), 0) AS C10,
       ifnull(max(CASE WHEN i = 11 THEN ticked END), 0) AS C11,
       ifnull(max(CASE WHEN i = 12 THEN ticked END), 0) AS C12,
       ifnull(max(CASE WHEN i = 13 THEN ticked END), 0) AS C13,
       ifnull(max(CASE WHEN i = 14 THEN ticked END), 0) AS C14,
       ifnull(max(CASE WHEN i = 15 THEN ticked END), 0) AS C15,
       ifnull(max(CASE WHEN i = 16 THEN ticked END), 0) AS C16,
       ifnull(max(CASE WHEN i = 17 THEN ticked END), 0) AS C17,
       ifnull(max(CASE WHEN i = 18 THEN ticked END), 0) AS C18
  FROM states;
