-- The end of fn_LikeLow's range: its text with the last character raised by one; NULL when
-- the range has no end (an empty start, or a last character that cannot be raised), which
-- callers read as above every text: `ifnull(RADIOLOGY.dbo.fn_LikeHigh(x), x'FF')`.
-- @Pattern
SELECT CASE WHEN lo = '' OR unicode(substr(lo, -1)) >= 1114111 THEN NULL
            ELSE substr(lo, 1, length(lo) - 1) || char(unicode(substr(lo, -1)) + 1) END
  FROM (SELECT RADIOLOGY.dbo.fn_LikeLow(@Pattern) AS lo);
