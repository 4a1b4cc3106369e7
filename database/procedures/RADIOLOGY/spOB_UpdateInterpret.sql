-- Updates a coded interpretation of a department: its description, section and text.
-- @RevenueID
-- @Code
-- @Description
-- @SectionID
-- @Interpretation
UPDATE RADIOLOGY..tbOBInterpretation
   SET Description = ifnull(@Description, ''), SectionID = ifnull(@SectionID, ''),
       Interpretation = ifnull(@Interpretation, '')
 WHERE RevenueID = @RevenueID AND Code = @Code;
