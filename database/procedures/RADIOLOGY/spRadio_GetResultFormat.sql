-- The result form format of a request: the format assigned to its examination in the
-- request's department. One row for a known request (FormType NULL when the examination
-- has no format), no row for an unknown one.
-- @Modality   the modality of the department's examinations ('US', ultrasound)
-- @RequestNum
SELECT r.RequestNum, f.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN RADIOLOGY..tbRadioExamFormFormats f ON f.DepartmentID = r.RevenueID AND f.ExamID = r.ItemID
 WHERE r.RequestNum = @RequestNum;
