-- The saved result of a request as a form of the spRadio set reads it back: the request number
-- first, then every result value in save order (the value at save position k in column k + 1),
-- then the named columns. Each procedure fixes the kind of form whose rows it reads; a result
-- kept without its store (a free-typed one) gives its interpretation and sonologist.
-- @RequestNum
-- @Kind  the kind of form: T or B
SELECT RequestNum,
       R001, R002, R003, R004, R005, R006, R007, R008, R009, R010,
       R011, R012, R013, R014, R015, R016, R017, R018, R019, R020,
       R021, R022, R023, R024, R025, R026, R027, R028, R029, R030,
       R031, R032, R033, R034, R035, R036, R037, R038, R039, R040,
       R041, R042, R043, R044, R045, R046, R047, R048, R049, R050,
       R051, R052, R053, R054, R055, R056, R057, R058, R059, R060,
       R061, R062, R063, R064, R065, R066, R067, R068, R069, R070,
       R071, R072, R073, R074, R075, R076, R077, R078, R079, R080,
       R081, R082, R083, R084, R085, R086, R087, R088, R089, R090,
       R091, R092, R093, R094, R095, R096, R097, R098, R099, R100,
       Result AS Interpretation, Remarks, RadCode AS SONOLOGISTID, RadName AS SONOLOGIST,
       RadCode2, RadName2, HospNum, IDNum, FormType, ExamCode, DoctorID, ResultDate, ExamDate, UserID
  FROM RADIOLOGY..tbOBULResult
 WHERE RequestNum = @RequestNum AND ((Family = 'RADIO' AND Kind = @Kind) OR Family = '');
