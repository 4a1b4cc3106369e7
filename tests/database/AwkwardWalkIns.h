#pragma once

// Walk-ins whose names and numbers hold wildcards, letter case and non-ASCII letters (a longer
// name in capitals that sorts before a shorter one in small letters only by byte), a walk-in
// whose number is a name and one whose number begins with a name, and twins in name: the rows
// the name and number searches stumble on.
inline constexpr const char* kAwkwardWalkIns = R"(
INSERT INTO PATIENT_DATA..tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode) VALUES
  ('W001', 'SANTOS', 'ANA', 'B', '1 A ST.', 'POB', '1100'),
  ('w002', 'santos', 'bea', '', '', '', ''),
  ('W003', 'DE_LEON', 'MARIA', '', '', '', '9999'),
  ('W004', '100% SURE', 'X', '', '', '', ''),
  ('W005', 'PEÑA', 'LUZ', '', '', '', ''),
  ('W006', 'peña', 'luz', '', '', '', ''),
  ('W_07', 'O''BRIEN', 'KATE', '', '', '', ''),
  ('W%08', 'ZAMORA', 'ZENY', '', '', '', ''),
  ('W009', '', 'NONAME', '', '', '', ''),
  ('W010', 'Santos', 'ADA', 'Q', '', '', ''),
  ('W011', 'SANTOS', 'ANA', 'B', '', '', '1200'),
  ('W012', 'SANTOSA', 'EVA', '', '', '', ''),
  ('ZAMORA', 'ABAD', 'ZOE', '', '', '', ''),
  ('SANTOSW', 'YU', 'AMY', '', '', '', '');
)";
