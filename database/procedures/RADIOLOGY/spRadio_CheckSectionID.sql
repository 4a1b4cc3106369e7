-- The section of an examination.
-- @ExamID
SELECT SectionID FROM RADIOLOGY..tbRadioExamSection WHERE ExamID = @ExamID;
