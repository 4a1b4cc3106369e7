-- Adds a coded interpretation to a department under the next free code (the department's ID
-- and four digits); the code given ("NEW") only says that it is new. Gives the new code.
-- @RevenueID
-- @Code
-- @Description
-- @SectionID
-- @Interpretation
INSERT INTO RADIOLOGY..tbOBInterpretation (Code, RevenueID, Description, SectionID, Interpretation)
SELECT @RevenueID || printf('%04d', ifnull((SELECT MAX(CAST(substr(Code, length(@RevenueID) + 1) AS INTEGER))
                                              FROM RADIOLOGY..tbOBInterpretation
                                             WHERE substr(Code, 1, length(@RevenueID)) = @RevenueID
                                               AND substr(Code, length(@RevenueID) + 1) <> ''
                                               AND substr(Code, length(@RevenueID) + 1) NOT GLOB '*[^0-9]*'), 0) + 1),
       @RevenueID, ifnull(@Description, ''), ifnull(@SectionID, ''), ifnull(@Interpretation, '')
RETURNING Code;
