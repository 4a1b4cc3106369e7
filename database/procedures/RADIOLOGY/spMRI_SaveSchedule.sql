-- Saves a schedule: a new one for the number "0" or empty, else the changes of the schedule
-- with that number. The date is stored as a date, a text that is no date as none. The time is
-- stored as it is given, the picker's "HH:MM:SS" or a schedule's time as it was stored
-- (by another program, in another form, sent back untouched); an empty time is none.
-- @SequenceNum
-- @SchedDate     a date ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @SchedTime     a time of day ("HH:MM:SS"), or the time stored before
-- @HospNum
-- @IDNum
-- @RefNum        the charge slip, when there is one
-- @ItemID        the examination
-- @UserID        the employee who saves it
-- @RevenueID
INSERT INTO RADIOLOGY..tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, EntryDate)
SELECT ifnull(@RevenueID, ''), date(convert(datetime, @SchedDate)),
       CASE WHEN trim(ifnull(@SchedTime, '')) = '' THEN NULL ELSE @SchedTime END,
       ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@RefNum, ''), ifnull(@ItemID, ''), ifnull(@UserID, ''), getdate()
 WHERE trim(ifnull(@SequenceNum, '')) IN ('', '0');
UPDATE RADIOLOGY..tbRadioSchedule
   SET SchedDate = date(convert(datetime, @SchedDate)),
       SchedTime = CASE WHEN trim(ifnull(@SchedTime, '')) = '' THEN NULL ELSE @SchedTime END,
       HospNum = ifnull(@HospNum, ''), IDNum = ifnull(@IDNum, ''), RefNum = ifnull(@RefNum, ''), ItemID = ifnull(@ItemID, ''),
       UserID = ifnull(@UserID, ''), EntryDate = getdate()
 WHERE trim(ifnull(@SequenceNum, '')) NOT IN ('', '0')
   AND SequenceNum = CAST(trim(@SequenceNum) AS INTEGER) AND RevenueID = @RevenueID;
