-- Employees of the hospital and their log-ins.
CREATE TABLE IF NOT EXISTS tbPasswordMain (
  EmployeeID   TEXT PRIMARY KEY,
  LastName     TEXT NOT NULL DEFAULT '',
  FirstName    TEXT NOT NULL DEFAULT '',
  MiddleName   TEXT NOT NULL DEFAULT '',
  Initial      TEXT NOT NULL DEFAULT '',
  UserName     TEXT UNIQUE COLLATE NOCASE,
  PasswordHash TEXT,            -- Argon2id hash string; never the password
  DeptCode     TEXT NOT NULL DEFAULT '',
  Position     TEXT NOT NULL DEFAULT '',
  Active       TEXT NOT NULL DEFAULT 'Y'
);

-- Rights of employees in the hospital's departments ("00" is the administration).
CREATE TABLE IF NOT EXISTS tbPasswordRights (
  EmployeeID TEXT NOT NULL,
  DeptCode   TEXT NOT NULL,
  RightCode  TEXT NOT NULL,
  PRIMARY KEY (EmployeeID, DeptCode, RightCode)
);
