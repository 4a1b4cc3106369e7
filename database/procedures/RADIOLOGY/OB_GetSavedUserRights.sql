-- Rebuilds an employee's rights one row per right ID from the saved rights text.
-- @EmployeeID
DELETE FROM RADIOLOGY..tbOBDumpUserRights WHERE EmployeeID = @EmployeeID;
WITH RECURSIVE split(rest, part) AS (
  SELECT ifnull((SELECT EmployeeRights FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = @EmployeeID), '') || '|', NULL
  UNION ALL
  SELECT substr(rest, instr(rest, '|') + 1), substr(rest, 1, instr(rest, '|') - 1)
    FROM split WHERE rest <> ''
)
INSERT INTO RADIOLOGY..tbOBDumpUserRights (EmployeeID, RightsID)
SELECT @EmployeeID, part FROM split WHERE part IS NOT NULL AND part <> '';
