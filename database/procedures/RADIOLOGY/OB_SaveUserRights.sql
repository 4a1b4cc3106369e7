-- Stores an employee's rights text.
-- @EmployeeID
-- @EmployeeRights  the right IDs, each after a bar: "|1|2|5|19"; empty for none
-- @UserID          who saved them
INSERT INTO RADIOLOGY..tbOBUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedOn)
VALUES (@EmployeeID, ifnull(@EmployeeRights, ''), ifnull(@UserID, ''), getdate())
ON CONFLICT (EmployeeID) DO UPDATE SET EmployeeRights = excluded.EmployeeRights,
                                       UpdatedBy = excluded.UpdatedBy,
                                       UpdatedOn = excluded.UpdatedOn;
