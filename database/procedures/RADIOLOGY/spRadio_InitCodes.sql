-- One code list of the structured result forms' drop-down boxes, in its order.
-- @ListNo
SELECT Resultvalue, SortOrder
  FROM RADIOLOGY..tbRadioResultCodes
 WHERE ListNo = @ListNo
 ORDER BY SortOrder;
