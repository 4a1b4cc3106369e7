-- Stores the films wasted for a request, one count per film size (8x10, 10x12, 11x14,
-- 14x14, 14x17, 15x30, 17x24).
-- @FormType
-- @RequestNum
-- @Film1
-- @Film2
-- @Film3
-- @Film4
-- @Film5
-- @Film6
-- @Film7
UPDATE RADIOLOGY..tbOBULRequest
   SET FilmWaste1 = CAST(trim(@Film1) AS INTEGER), FilmWaste2 = CAST(trim(@Film2) AS INTEGER),
       FilmWaste3 = CAST(trim(@Film3) AS INTEGER), FilmWaste4 = CAST(trim(@Film4) AS INTEGER),
       FilmWaste5 = CAST(trim(@Film5) AS INTEGER), FilmWaste6 = CAST(trim(@Film6) AS INTEGER),
       FilmWaste7 = CAST(trim(@Film7) AS INTEGER)
 WHERE RequestNum = @RequestNum;
