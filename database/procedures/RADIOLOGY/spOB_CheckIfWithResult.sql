-- Whether a request has a result saved by a form of the spOB sets with this kind letter ("O"
-- the sets with _OB, "T" the set without suffix): one row when it has. A result kept without
-- its store (a free-typed one) is every form's to read.
-- @RequestNum
-- @Kind
SELECT RequestNum
  FROM RADIOLOGY..tbOBULResult
 WHERE RequestNum = @RequestNum AND ((Family = 'OB' AND Kind = @Kind) OR Family = '');
