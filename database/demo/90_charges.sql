-- What the saves of the requests above posted to the patients' accounts, where their files
-- list the request lines alone: a charge for each examination and reader's fee of a charge
-- slip, as the request windows and the cashier post them. (A line paid at the cashier, under
-- an official receipt, posts none; a supply's charge is its stock card, in its own file.)
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID)
SELECT r.HospNum, r.IDNum, r.RevenueID, r.ItemID, r.Description, r.Quantity, r.Amount, r.RefNum, r.TransDate, r.UserID,
       CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 p WHERE p.IDNum = r.IDNum) THEN 'I' ELSE 'O' END,
       CASE WHEN r.RevenueID = 'SN' THEN '' ELSE r.RevenueID END,
       CASE WHEN r.RevenueID = 'SN' THEN r.ItemID ELSE r.RequestDocID END
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RefNum GLOB 'C[0-9]*W' AND r.RevenueID IN ('WC', 'SN') AND r.Status <> 'C'
   AND NOT EXISTS (SELECT 1 FROM BILLING..tbCharges c
                    WHERE c.RefNum = r.RefNum AND c.IDNum = r.IDNum AND c.RevenueID = r.RevenueID AND c.ItemID = r.ItemID);
