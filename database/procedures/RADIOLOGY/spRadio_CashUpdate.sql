-- Marks a paid assessment line of an item as requested: a request line was saved under the
-- official receipt that paid it. Each request line takes one paid line of its own, the first
-- of the item paid for the line's figures (the quantity the request stores, the amount to the
-- cent) that no request has taken yet, so a receipt that paid an examination twice can be
-- requested for it twice and no more, each time as it was paid; with none left nothing
-- changes, and the save that called it, seeing no row changed, is refused.
-- @ORNumber      the O.R. number as the request window holds it
-- @ItemID        the examination code as the request line holds it
-- @RevenueID     the department that assessed the line
-- @Quantity      the quantity as the request line holds it
-- @AmountCents   the request line's amount in whole cents (none: it holds a fraction of a cent)
UPDATE BILLING..tbCashAssessment
   SET RequestFlag = 'Y'
 WHERE LineID = (SELECT min(a.LineID) FROM BILLING..tbCashAssessment a
                  WHERE trim(ifnull(a.ORNumber, '')) = trim(@ORNumber) AND a.ItemID = @ItemID
                    AND a.RevenueID = @RevenueID AND a.DeptCode = a.RevenueID AND a.RequestFlag <> 'Y'
                    AND a.Quantity = ifnull(CAST(@Quantity AS REAL), 0)
                    AND CAST(round(a.Amount * 100) AS INTEGER) = CAST(@AmountCents AS INTEGER));
