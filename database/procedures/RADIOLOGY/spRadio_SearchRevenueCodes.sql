-- The revenue codes (departments that can be charged) that match a typed text.
-- @RevenueID   the department that searches
-- @Mode        "1": the code itself; "2": how many codes match (RecCount); "0": the codes
--              that match, the name first and the code second
-- @Criteria    a code, the start of a code or a part of a name; empty matches every code
SELECT Revenue, RevenueID, LocationID, InvCode, WithItems, AccountCode, GroupCode, SearchInventory,
       CashCommunication, RecCount
  FROM (SELECT r.ItemName AS Revenue, r.RevenueID, r.LocationID, r.InvCode, r.WithItems, r.AccountCode,
               r.GroupCode, r.SearchInventory, r.CashCommunication, NULL AS RecCount
          FROM BUILD_FILE..tbCoRevenueCode r
         WHERE (@Mode = '1' AND r.RevenueID = @Criteria COLLATE NOCASE)
            OR (@Mode = '0' AND (ifnull(@Criteria, '') = '' OR r.RevenueID LIKE @Criteria || '%'
                                 OR r.ItemName LIKE '%' || @Criteria || '%'))
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, n
          FROM (SELECT COUNT(*) AS n
                  FROM BUILD_FILE..tbCoRevenueCode r
                 WHERE ifnull(@Criteria, '') = '' OR r.RevenueID LIKE @Criteria || '%'
                    OR r.ItemName LIKE '%' || @Criteria || '%')
         WHERE @Mode = '2')
 ORDER BY Revenue;
