-- Writes one row of the user activity log: who, the section kind, what was done and when.
-- @UserID
-- @SectionKind
-- @Activity
INSERT INTO BUILD_FILE..tbUserActivityLog (UserID, SectionKind, Activity, LogDate)
VALUES (ifnull(@UserID, ''), ifnull(@SectionKind, ''), ifnull(@Activity, ''), getdate());
