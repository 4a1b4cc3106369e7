-- Where the texts a LIKE pattern matches begin, letter case aside: the pattern's part before
-- its first wildcard, in small letters (NULL reads as empty). Every text the pattern matches
-- lies, in NOCASE order, from fn_LikeLow up to (not including) fn_LikeHigh, so a search reads
-- that range of a NOCASE index and lets its LIKE decide.
-- @Pattern
SELECT lower(substr(t, 1, min(CASE instr(t, '%') WHEN 0 THEN length(t) + 1 ELSE instr(t, '%') END,
                              CASE instr(t, '_') WHEN 0 THEN length(t) + 1 ELSE instr(t, '_') END) - 1))
  FROM (SELECT ifnull(@Pattern, '') AS t);
