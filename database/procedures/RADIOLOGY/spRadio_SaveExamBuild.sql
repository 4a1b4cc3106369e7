-- Saves an examination of a department's master file. The code "NEW" adds one under the
-- next free code (the department's ID and three digits); another code updates that
-- examination. Name, rates A to E and status go with the chargeable item (rates F to H are
-- left as they are; a new examination has none); section, classification and report group
-- go with the examination's section row.
-- @RevenueID
-- @ExamID
-- @Exam
-- @SectionID
-- @RateA
-- @RateB
-- @RateC
-- @RateD
-- @RateE
-- @Status          'A' active, 'I' inactive
-- @Classification  'A' examination, 'B' professional fee, 'C' other charges
-- @ReportGroup
CREATE TEMP TABLE IF NOT EXISTS tmpExamBuild (ExamID TEXT);
DELETE FROM tmpExamBuild;
INSERT INTO tmpExamBuild (ExamID)
SELECT CASE WHEN @ExamID = 'NEW'
            THEN @RevenueID || printf('%03d', ifnull((SELECT MAX(CAST(substr(OtherRevenueID, length(@RevenueID) + 1) AS INTEGER))
                                                        FROM BUILD_FILE..tbCoOtherRevenue
                                                       WHERE substr(OtherRevenueID, 1, length(@RevenueID)) = @RevenueID
                                                         AND substr(OtherRevenueID, length(@RevenueID) + 1) <> ''
                                                         AND substr(OtherRevenueID, length(@RevenueID) + 1) NOT GLOB '*[^0-9]*'),
                                                      0) + 1)
            ELSE @ExamID END;
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, Status)
SELECT ExamID, @RevenueID, ifnull(@Exam, ''), CAST(@RateA AS REAL), CAST(@RateB AS REAL), CAST(@RateC AS REAL),
       CAST(@RateD AS REAL), CAST(@RateE AS REAL), ifnull(@Status, 'A')
  FROM tmpExamBuild WHERE true
ON CONFLICT (OtherRevenueID) DO UPDATE SET OtherRevenue = excluded.OtherRevenue, RateA = excluded.RateA,
       RateB = excluded.RateB, RateC = excluded.RateC, RateD = excluded.RateD, RateE = excluded.RateE,
       Status = excluded.Status;
INSERT INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID)
SELECT ExamID, ifnull(@SectionID, '') FROM tmpExamBuild WHERE true
ON CONFLICT (ExamID) DO UPDATE SET SectionID = excluded.SectionID;
INSERT INTO RADIOLOGY..tbRadioExamBuild (ExamID, Classification, ReportGroup)
SELECT ExamID, ifnull(@Classification, ''), ifnull(@ReportGroup, '') FROM tmpExamBuild WHERE true
ON CONFLICT (ExamID) DO UPDATE SET Classification = excluded.Classification, ReportGroup = excluded.ReportGroup;
SELECT ExamID FROM tmpExamBuild;
