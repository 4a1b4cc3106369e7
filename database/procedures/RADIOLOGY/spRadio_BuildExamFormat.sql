-- Adds a result form format to a department, last in the list of formats.
-- @FormType
-- @Form
-- @RevenueID
-- @Active   '1' active, '0' not
INSERT INTO RADIOLOGY..tbRadioResultFormat (FormType, Description, [Format])
VALUES (@FormType, ifnull(@Form, ''), ifnull((SELECT MAX([Format]) FROM RADIOLOGY..tbRadioResultFormat), 0) + 1);
INSERT INTO RADIOLOGY..tbRadioFormFormatDept (FormType, DepartmentID, Active)
VALUES (@FormType, @RevenueID, CASE WHEN @Active = '1' THEN '1' ELSE '0' END);
