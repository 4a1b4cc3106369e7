-- Rights of the demo users: the department head holds every right; the clerk enters
-- requests and assessments; the sonologist enters, looks up and verifies results; the
-- cashier works the charge slips, the ledger and the period reports.
INSERT INTO RADIOLOGY..tbOBUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedOn) VALUES
  ('1001', '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23', '1001', '2026-12-01 08:00:00'),
  ('1002', '|1|2|3|9|10|11|12|14|17|19', '1001', '2026-12-01 08:00:00'),
  ('1003', '|4|5|6|8|21|22|23', '1001', '2026-12-01 08:00:00'),
  ('1004', '|1|2|7|11|12|13|19|20', '1001', '2026-12-01 08:00:00');
