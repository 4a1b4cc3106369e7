-- What the server's tables hold otherwise than the embedded files' (applied after the schema
-- files; every statement can run again).

-- A doctor's fee on a slip being printed has no price: the embedded file keeps an empty text,
-- the server no value (spGlobal_DumpChargeSlip).
ALTER TABLE reports.tbchargeslip ALTER COLUMN price DROP NOT NULL;

-- The day of a stored moment is read as the embedded engine reads it (a day past the end of
-- its month stays as written): the index that holds such days is made again from them.
REINDEX INDEX radiology.ixdischargenoticecleared;
