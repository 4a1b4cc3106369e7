-- The department's active radiologists and sonologists. Mode '0': those whose code, last
-- name or first name begins with the text, as the picker lists them (the name, then the code
-- that mode '1' finds); mode '1': the one whose code is the text; mode '2': one row whose
-- RecCount says how many mode '0' lists (an empty text counts all).
-- @Mode
-- @Criteria
WITH s AS (
  SELECT d.DoctorID, d.LastName, d.FirstName, d.MiddleName,
         trim(d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName) AS Name
    FROM RADIOLOGY..tbULSonologist u
    JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = u.DoctorID
   WHERE u.Active = 'Y'
), m AS (
  SELECT * FROM s
   WHERE s.DoctorID LIKE ifnull(@Criteria, '') || '%' OR s.LastName LIKE ifnull(@Criteria, '') || '%'
      OR s.FirstName LIKE ifnull(@Criteria, '') || '%'
)
SELECT Name, DoctorID, LastName, FirstName, MiddleName, NULL AS RecCount
  FROM (SELECT * FROM m WHERE @Mode = '0' UNION ALL SELECT * FROM s WHERE @Mode = '1' AND s.DoctorID = @Criteria)
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, (SELECT COUNT(*) FROM m) WHERE @Mode = '2'
ORDER BY 1;
