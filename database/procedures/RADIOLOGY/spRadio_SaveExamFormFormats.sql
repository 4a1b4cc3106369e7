-- Assigns a result form format to an examination of a department (replacing the one it had).
-- @RevenueID
-- @ExamID
-- @FormType
INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType)
VALUES (@RevenueID, @ExamID, @FormType)
ON CONFLICT (DepartmentID, ExamID) DO UPDATE SET FormType = excluded.FormType;
