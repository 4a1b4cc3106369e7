-- The result form format assigned to an examination of a department: one row when it has
-- one, with its code (FormType) and name (Form); no row when it has none.
-- @RevenueID
-- @ExamID
SELECT a.ExamID, a.FormType, f.Form
  FROM RADIOLOGY..tbRadioExamFormFormats a
  LEFT JOIN RADIOLOGY..tbRadioFormFormats f ON f.FormType = a.FormType AND f.DepartmentID = a.DepartmentID
 WHERE a.DepartmentID = @RevenueID AND a.ExamID = @ExamID AND ifnull(a.FormType, '') <> '';
