-- A patient's mammogram number: the number issued to the patient under the mammography
-- revenue code "XM".
-- @HospNum
SELECT FileNum AS MammoNum
  FROM RADIOLOGY..tbOBFileNum
 WHERE RevenueID = 'XM' AND HospNum = @HospNum;
