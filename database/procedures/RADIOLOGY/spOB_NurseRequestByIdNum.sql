-- The waiting lines a nursing station sent for an admission or registration, in the order of
-- the charge grid's first columns: department, code, name, price, quantity, amount.
-- @IDNum
SELECT RevenueID AS Department, ItemID AS Code, Description AS Exam, Price, Quantity, Amount
  FROM RADIOLOGY..tbOBNurseRequest
 WHERE IDNum = @IDNum AND Status = 'P'
 ORDER BY NurseRequestNum;
