-- The save of a structured result, shared by the result save procedures of both sets: the 16
-- head values, the three tail values and up to 78 result values in save order (R001 = the
-- first); each procedure declares the values its forms send (the others are NULL) and fixes
-- the set and the kind of form the row belongs to. A second save of the same request replaces
-- the row's values (the result columns it does not send become empty) and keeps the first
-- save's date and any verification. The request is marked as having its result. Position 15
-- is not kept. A request that is not there gets no result: nothing changes.
-- @FormType
-- @HospNum
-- @IDNum
-- @RequestNum
-- @ExamCode
-- @DoctorID
-- @RadCode
-- @RadCode2
-- @RadName
-- @RadName2
-- @ExamDate
-- @Today
-- @Today2
-- @ResultDate
-- @Reserved15
-- @UserID
-- @Tail1
-- @Remarks
-- @Interpretation
-- @V01
-- @V02
-- @V03
-- @V04
-- @V05
-- @V06
-- @V07
-- @V08
-- @V09
-- @V10
-- @V11
-- @V12
-- @V13
-- @V14
-- @V15
-- @V16
-- @V17
-- @V18
-- @V19
-- @V20
-- @V21
-- @V22
-- @V23
-- @V24
-- @V25
-- @V26
-- @V27
-- @V28
-- @V29
-- @V30
-- @V31
-- @V32
-- @V33
-- @V34
-- @V35
-- @V36
-- @V37
-- @V38
-- @V39
-- @V40
-- @V41
-- @V42
-- @V43
-- @V44
-- @V45
-- @V46
-- @V47
-- @V48
-- @V49
-- @V50
-- @V51
-- @V52
-- @V53
-- @V54
-- @V55
-- @V56
-- @V57
-- @V58
-- @V59
-- @V60
-- @V61
-- @V62
-- @V63
-- @V64
-- @V65
-- @V66
-- @V67
-- @V68
-- @V69
-- @V70
-- @V71
-- @V72
-- @V73
-- @V74
-- @V75
-- @V76
-- @V77
-- @V78
-- @Family  the set of procedures that saved it: OB or RADIO
-- @Kind  the kind of form: T, O or B
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010,
   R011, R012, R013, R014, R015, R016, R017, R018, R019, R020,
   R021, R022, R023, R024, R025, R026, R027, R028, R029, R030,
   R031, R032, R033, R034, R035, R036, R037, R038, R039, R040,
   R041, R042, R043, R044, R045, R046, R047, R048, R049, R050,
   R051, R052, R053, R054, R055, R056, R057, R058, R059, R060,
   R061, R062, R063, R064, R065, R066, R067, R068, R069, R070,
   R071, R072, R073, R074, R075, R076, R077, R078, R079, R080,
   R081, R082, R083, R084, R085, R086, R087, R088, R089, R090,
   R091, R092, R093, R094, R095, R096, R097, R098, R099, R100)
SELECT
   @RequestNum, ifnull(@HospNum, ''), ifnull(@IDNum, ''), @FormType, ifnull(@Interpretation, ''), @RadCode,
   ifnull(@RadName, ''), ifnull(@RadCode2, ''), ifnull(@RadName2, ''), @ResultDate, ifnull(@UserID, ''),
   @Family, @Kind, ifnull(@ExamCode, ''), ifnull(@DoctorID, ''), @ExamDate, @Today, @Today2,
   ifnull(@Tail1, ''), ifnull(@Remarks, ''),
   @V01, @V02, @V03, @V04, @V05, @V06, @V07, @V08, @V09, @V10,
   @V11, @V12, @V13, @V14, @V15, @V16, @V17, @V18, @V19, @V20,
   @V21, @V22, @V23, @V24, @V25, @V26, @V27, @V28, @V29, @V30,
   @V31, @V32, @V33, @V34, @V35, @V36, @V37, @V38, @V39, @V40,
   @V41, @V42, @V43, @V44, @V45, @V46, @V47, @V48, @V49, @V50,
   @V51, @V52, @V53, @V54, @V55, @V56, @V57, @V58, @V59, @V60,
   @V61, @V62, @V63, @V64, @V65, @V66, @V67, @V68, @V69, @V70,
   @V71, @V72, @V73, @V74, @V75, @V76, @V77, @V78, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
 WHERE EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest q WHERE q.RequestNum = @RequestNum)
ON CONFLICT (RequestNum) DO UPDATE SET
       HospNum = excluded.HospNum, IDNum = excluded.IDNum, FormType = excluded.FormType,
       Result = excluded.Result, RadCode = excluded.RadCode, RadName = excluded.RadName,
       RadCode2 = excluded.RadCode2, RadName2 = excluded.RadName2, ResultDate = excluded.ResultDate,
       UserID = excluded.UserID, Family = excluded.Family, Kind = excluded.Kind, ExamCode = excluded.ExamCode,
       DoctorID = excluded.DoctorID, ExamDate = excluded.ExamDate, DateUpdated = excluded.DateUpdated,
       TailText = excluded.TailText, Remarks = excluded.Remarks,
       R001 = excluded.R001, R002 = excluded.R002, R003 = excluded.R003, R004 = excluded.R004, R005 = excluded.R005, R006 = excluded.R006,
       R007 = excluded.R007, R008 = excluded.R008, R009 = excluded.R009, R010 = excluded.R010, R011 = excluded.R011, R012 = excluded.R012,
       R013 = excluded.R013, R014 = excluded.R014, R015 = excluded.R015, R016 = excluded.R016, R017 = excluded.R017, R018 = excluded.R018,
       R019 = excluded.R019, R020 = excluded.R020, R021 = excluded.R021, R022 = excluded.R022, R023 = excluded.R023, R024 = excluded.R024,
       R025 = excluded.R025, R026 = excluded.R026, R027 = excluded.R027, R028 = excluded.R028, R029 = excluded.R029, R030 = excluded.R030,
       R031 = excluded.R031, R032 = excluded.R032, R033 = excluded.R033, R034 = excluded.R034, R035 = excluded.R035, R036 = excluded.R036,
       R037 = excluded.R037, R038 = excluded.R038, R039 = excluded.R039, R040 = excluded.R040, R041 = excluded.R041, R042 = excluded.R042,
       R043 = excluded.R043, R044 = excluded.R044, R045 = excluded.R045, R046 = excluded.R046, R047 = excluded.R047, R048 = excluded.R048,
       R049 = excluded.R049, R050 = excluded.R050, R051 = excluded.R051, R052 = excluded.R052, R053 = excluded.R053, R054 = excluded.R054,
       R055 = excluded.R055, R056 = excluded.R056, R057 = excluded.R057, R058 = excluded.R058, R059 = excluded.R059, R060 = excluded.R060,
       R061 = excluded.R061, R062 = excluded.R062, R063 = excluded.R063, R064 = excluded.R064, R065 = excluded.R065, R066 = excluded.R066,
       R067 = excluded.R067, R068 = excluded.R068, R069 = excluded.R069, R070 = excluded.R070, R071 = excluded.R071, R072 = excluded.R072,
       R073 = excluded.R073, R074 = excluded.R074, R075 = excluded.R075, R076 = excluded.R076, R077 = excluded.R077, R078 = excluded.R078,
       R079 = excluded.R079, R080 = excluded.R080, R081 = excluded.R081, R082 = excluded.R082, R083 = excluded.R083, R084 = excluded.R084,
       R085 = excluded.R085, R086 = excluded.R086, R087 = excluded.R087, R088 = excluded.R088, R089 = excluded.R089, R090 = excluded.R090,
       R091 = excluded.R091, R092 = excluded.R092, R093 = excluded.R093, R094 = excluded.R094, R095 = excluded.R095, R096 = excluded.R096,
       R097 = excluded.R097, R098 = excluded.R098, R099 = excluded.R099, R100 = excluded.R100;
UPDATE RADIOLOGY..tbOBULRequest SET Status = CASE WHEN Status = 'P' THEN 'R' ELSE Status END
 WHERE RequestNum = @RequestNum;
