-- Revokes a cash assessment that is not paid: its lines are removed. An assessment any of
-- whose lines carries an official receipt is left as it is; the check and the removal are
-- one statement, so a payment recorded meanwhile is never revoked. The caller reads the
-- number of lines removed (none: not revoked).
-- @HospNum
-- @RefNum
-- @RevenueID
DELETE FROM BILLING..tbCashAssessment
 WHERE RefNum = trim(@RefNum) AND RevenueID = trim(@RevenueID) AND HospNum = trim(@HospNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment p
                    WHERE p.RefNum = trim(@RefNum) AND trim(ifnull(p.ORNumber, '')) <> '');
