-- Pricing: surcharges, rooms of every class, examinations with open and missing rates,
-- a department without a stock location, more supplies and the special HMO rates.
INSERT INTO BUILD_FILE..tbcoMarkup (MarkupCode, Markup, Description) VALUES
  ('HOL', 25, 'HOLIDAY'),
  ('STA', 30, 'STAT REQUEST'),
  ('SUN', 20, 'SUNDAY'),
  ('PM5', 15, 'AFTER 5 P.M.');

INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, Station) VALUES
  ('501', 'F', '5F'), ('502', 'G', '5F'), ('ICU1', 'H', 'ICU');

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WC009', 'WC', 'FETO-PLACENTAL DOPPLER VELOCIMETRY', 'N', 2200, 2500, 2400, 2300, 2200, 2000, 2600, 1900),
  ('WC010', 'WC', 'HYSTEROSONOSALPINGOGRAPHY', 'Y', 4500, 4900, NULL, 4700, 4500, 4200, 5000, 4000),
  ('WC011', 'WC', 'FETAL ANOMALY SCAN', 'Y', 3800, 4200, 4000, 3900, 3800, 3600, 4300, 3400);

INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, InvCode, OBActive) VALUES
  ('XR', 'X-Ray', '', '', 'N');

INSERT INTO BUILD_FILE..tbInvItem (ItemID, LocationID, ItemName, SellingPriceIn, OnHand) VALUES
  ('1004', '188', 'SPECULUM, DISPOSABLE', 45, 150),
  ('2002', '200', 'HYOSCINE 20MG AMPULE', 95, 40);

INSERT INTO RADIOLOGY..tbRadioSpecialHMO (AccountNum, HMOCode) VALUES ('A200', 'PCARE');
INSERT INTO RADIOLOGY..tbRadioSpecialHMORates (ItemID, RevenueID, HMOCode, Rate) VALUES
  ('WC001', 'WC', 'PCARE', 950),
  ('WC005', 'WC', 'PCARE', 1250);

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('100006', 'FLORES', 'VIRGINIA', 'LAUREL', '1990-08-17', 'F', '2', '21 Mabini St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, DoctorID) VALUES
  ('O2600503', '100006', '2026-12-12 10:15:00', 'A200', '', 'D005');
