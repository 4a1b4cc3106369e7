-- One examination request with its patient and its films wasted, for the wastage entry.
-- The request number alone finds the row; the form type is taken for the caller's sake
-- and does not narrow the search.
-- @FormType
-- @RequestNum
SELECT r.RequestNum, r.HospNum, r.IDNum, r.ItemID AS Code, r.Description,
       m.LastName, m.FirstName, m.MiddleName,
       r.FilmWaste1, r.FilmWaste2, r.FilmWaste3, r.FilmWaste4, r.FilmWaste5, r.FilmWaste6, r.FilmWaste7
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RequestNum = @RequestNum;
