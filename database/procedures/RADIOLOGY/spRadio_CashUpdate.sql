-- Marks the paid assessment line of an item as requested: a request was saved under the
-- official receipt that paid it.
-- @ORNumber      the O.R. number as the request window holds it
-- @ItemID
-- @RevenueID     the department that assessed the line
UPDATE BILLING..tbCashAssessment
   SET RequestFlag = 'Y'
 WHERE trim(ORNumber) = trim(@ORNumber) AND ItemID = @ItemID AND RevenueID = @RevenueID;
