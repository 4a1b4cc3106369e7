-- Removes the department's schedule with that number.
-- @SequenceNum
-- @RevenueID
DELETE FROM RADIOLOGY..tbRadioSchedule
 WHERE SequenceNum = CAST(trim(@SequenceNum) AS INTEGER) AND RevenueID = @RevenueID;
