-- Whether a charge slip of that number exists: a row for each place that holds it (the
-- department's requests, the charges posted, the slips the laboratory verified).
-- @RefNum        the charge-slip number ("C1234W")
SELECT 'REQUEST' AS [Source], RefNum FROM RADIOLOGY..tbOBULRequest WHERE RefNum = @RefNum
UNION ALL
SELECT 'CHARGE', RefNum FROM BILLING..tbCharges WHERE RefNum = @RefNum
UNION ALL
SELECT 'VERIFIED', RefNum FROM LABORATORY..tbVerifiedChargeSlip WHERE RefNum = @RefNum;
