-- Whether a request has a result saved by a form of the spRadio set with this kind letter
-- ("O" obstetric and fetal anomaly, "T" transvaginal, "B" biophysical): one row when it has.
-- A result kept without its store (a free-typed one) is every form's to read.
-- @RequestNum
-- @Kind
SELECT RequestNum
  FROM RADIOLOGY..tbOBULResult
 WHERE RequestNum = @RequestNum AND ((Family = 'RADIO' AND Kind = @Kind) OR Family = '');
