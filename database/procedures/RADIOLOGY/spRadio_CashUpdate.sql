-- Marks a paid assessment line of an item as requested: a request line was saved under the
-- official receipt that paid it. Each request line takes one paid line of its own, the first
-- of the item that no request has taken yet, so a receipt that paid an examination twice can
-- be requested for it twice and no more; with none left nothing changes, and the save that
-- called it, seeing no row changed, is refused.
-- @ORNumber      the O.R. number as the request window holds it
-- @ItemID        the examination code as the request line holds it
-- @RevenueID     the department that assessed the line
UPDATE BILLING..tbCashAssessment
   SET RequestFlag = 'Y'
 WHERE LineID = (SELECT min(a.LineID) FROM BILLING..tbCashAssessment a
                  WHERE trim(ifnull(a.ORNumber, '')) = trim(@ORNumber) AND a.ItemID = @ItemID
                    AND a.RevenueID = @RevenueID AND a.DeptCode = a.RevenueID AND a.RequestFlag <> 'Y');
