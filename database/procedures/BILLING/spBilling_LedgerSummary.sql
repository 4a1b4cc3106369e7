-- The totals of an admission's or out-patient registration's ledger: the hospital bill (every
-- charge but the doctors' fees, department "SN"), the doctors' fees, the whole account, the
-- part of the account that the printing department charged, and the hospital's name for the
-- heading.
-- @IDNum         admission or registration number
-- @RevenueID     the printing department
SELECT ifnull(sum(CASE WHEN c.RevenueID <> 'SN' THEN c.Amount END), 0) AS HospitalBill,
       ifnull(sum(CASE WHEN c.RevenueID = 'SN' THEN c.Amount END), 0) AS MedicalFee,
       ifnull(sum(c.Amount), 0) AS Total,
       ifnull(sum(CASE WHEN c.RevenueID = @RevenueID THEN c.Amount END), 0) AS DepartmentTotal,
       count(c.ChargeID) AS Lines,
       (SELECT ifnull(Company, '') FROM PATIENT_DATA..tbHospitalInfo LIMIT 1) AS Hospital
  FROM BILLING..tbCharges c
 WHERE c.IDNum = @IDNum;
