-- One line of the slip a user is about to print, put into that user's print buffer as the
-- window shows it. The lines carry no slip number yet: the slip's print takes the user's
-- numberless lines (RADIOLOGY..spOB_PrintChargeSlip).
-- On the server a price column holds numbers only: a doctor's fee, which has no price, keeps
-- none (NULL, shown empty as on the embedded engine, where the column holds an empty text).
-- @ItemID
-- @Description
-- @Quantity
-- @Price         empty for a doctor's fee
-- @Amount
-- @UserID        the employee printing the slip
-- @RefNum        empty
INSERT INTO REPORTS..tbChargeSlip (UserID, RefNum, ItemID, Description, Quantity, Price, Amount)
VALUES (ifnull(@UserID, ''), ifnull(@RefNum, ''), ifnull(@ItemID, ''), ifnull(@Description, ''),
        ifnull(CAST(@Quantity AS REAL), 0), CASE WHEN trim(ifnull(@Price, '')) = '' THEN NULL ELSE CAST(@Price AS REAL) END,
        ifnull(CAST(@Amount AS REAL), 0));
