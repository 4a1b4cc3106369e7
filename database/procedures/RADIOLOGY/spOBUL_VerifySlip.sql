-- The lines of a charge slip, not cancelled, as the verification window shows them. A number
-- typed in small letters finds the slip too (slip numbers are written in capitals).
-- @RefNum
SELECT IDNum AS [ADM #.], ItemID AS CODE, Description AS DESCRIPTION, Quantity AS QUANTITY,
       printf('%.2f', Amount) AS AMOUNT, UserID AS ENCODER
  FROM RADIOLOGY..tbOBULRequest
 WHERE RefNum IN (@RefNum, upper(@RefNum)) AND Status <> 'C'
 ORDER BY RequestNum;
