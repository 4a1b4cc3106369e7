-- The functions that the procedure bodies and the client's statements use on the database
-- server, where its own built-ins differ from the embedded engine's, in the schema "sonavel".
-- Applied by `sonavel-db create` and at start-up when this text changed; every statement can
-- run again. Texts keep their stored forms: a date is 'YYYY-MM-DD', a moment
-- 'YYYY-MM-DD HH:MM:SS', and NULL goes in and comes out as NULL.

CREATE SCHEMA IF NOT EXISTS sonavel;

-- The last key given to each table whose integer key numbers new rows (its insert trigger
-- keeps it): one past the highest ever given, as the embedded engine numbers them.
CREATE TABLE IF NOT EXISTS sonavel.key_numbers (
  table_name text PRIMARY KEY,
  last_key   bigint NOT NULL
);

-- The present moment, on the server's clock in the workstation's time zone; a session may
-- fix it (sonavel.now) for a test.
CREATE OR REPLACE FUNCTION sonavel.getdate() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('sonavel.now', true), ''),
                  to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS'))
$$;

-- The key the last insert of this session gave.
CREATE OR REPLACE FUNCTION sonavel.last_insert_rowid() RETURNS bigint LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('sonavel.last_rowid', true), ''), '0')::bigint
$$;

-- A number read from the start of a value, its fraction cut off; 0 when there is none.
CREATE OR REPLACE FUNCTION sonavel.to_real(v text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              ELSE coalesce((substring(v from '^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)'))::double precision, 0) END
$$;
CREATE OR REPLACE FUNCTION sonavel.to_real(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT v
$$;
CREATE OR REPLACE FUNCTION sonavel.to_real(v numeric) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT v::double precision
$$;
CREATE OR REPLACE FUNCTION sonavel.to_integer(v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN v ~ '^\s*[-+]?\d+\s*$' THEN trim(v)::bigint
              ELSE trunc(sonavel.to_real(v))::bigint END
$$;
CREATE OR REPLACE FUNCTION sonavel.to_integer(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT trunc(v)::bigint
$$;
CREATE OR REPLACE FUNCTION sonavel.to_integer(v bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT v
$$;
CREATE OR REPLACE FUNCTION sonavel.to_integer(v numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT trunc(v)::bigint
$$;

-- Rounding half away from zero, as the embedded engine rounds.
CREATE OR REPLACE FUNCTION sonavel.round(v double precision, digits bigint) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$
  SELECT round(v::numeric, greatest(digits, 0)::integer)::double precision
$$;

-- A part of a text: a start below 1 counts as the embedded engine counts it (negative from
-- the end; 0 one before the first character).
CREATE OR REPLACE FUNCTION sonavel.substr(s text, start bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN start < 0 THEN right(s, (-start)::integer)
              WHEN start = 0 THEN s
              ELSE substr(s, start::integer) END
$$;
CREATE OR REPLACE FUNCTION sonavel.substr(s text, start bigint, len bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN len < 0 THEN NULL
              WHEN start < 0 THEN substr(s, greatest(length(s) + start::integer + 1, 1),
                                         least(len, -start)::integer - greatest(-(length(s) + start::integer), 0))
              WHEN start = 0 THEN substr(s, 1, greatest(len - 1, 0)::integer)
              ELSE substr(s, start::integer, len::integer) END
$$;

-- The characters of the code points given.
CREATE OR REPLACE FUNCTION sonavel.chars(VARIADIC codes bigint[]) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT string_agg(chr(c::integer), '' ORDER BY i) FROM unnest(codes) WITH ORDINALITY AS u(c, i)
$$;

-- A glob pattern (* any text, ? one character, [...] a set) as an anchored regular expression.
CREATE OR REPLACE FUNCTION sonavel.glob_pattern(p text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT '^' || replace(replace(regexp_replace(p, '([.^$|()+{}\\])', '\\\1', 'g'), '*', '.*'), '?', '.') || '$'
$$;

-- The sum of the values as a real number, 0 for none: the server's own addition of reals,
-- which leaves out a NULL (a strict step from a start of 0), so that a report's sums cost what
-- the server's sum costs. An aggregate made earlier with a step of our own is made again.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_aggregate a JOIN pg_proc p ON p.oid = a.aggfnoid JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE n.nspname = 'sonavel' AND p.proname = 'total' AND a.aggtransfn <> 'float8pl'::regproc) THEN
    DROP AGGREGATE sonavel.total(double precision);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'sonavel' AND p.proname = 'total') THEN
    CREATE AGGREGATE sonavel.total(double precision) (SFUNC = float8pl, STYPE = double precision, INITCOND = '0');
  END IF;
END
$$;

-- A time value as the embedded engine reads one, in its parts: `ts` the moment it stands for,
-- `day` and `tod` the day ('YYYY-MM-DD') and the time of day ('HH:MM:SS') as they are
-- written, which the engine gives back unchanged when no modifier moves them (a day past the
-- end of its month, an hour 24 included). Each of `day` and `tod` is NULL where the engine
-- takes it from the moment instead: none written, or moved by a time zone. The forms:
-- 'YYYY-MM-DD', then blanks or 'T' and a time of day or nothing; 'HH:MM[:SS[.SSS]]' alone
-- (on 2000-01-01), the time followed by a zone ('Z', '+HH:MM', '-HH:MM'); 'now' (universal
-- time); a Julian day number. Each field in its range (month 1 to 12, day 1 to 31, hour 0 to
-- 24, minute and second 0 to 59, zone up to 14 hours) and the moment not past the year 9999;
-- all NULL when the text is none of these.
CREATE OR REPLACE FUNCTION sonavel.reading(t text, OUT ts timestamp, OUT day text, OUT tod text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  m text[];
  r double precision;
  moved boolean;
BEGIN
  IF t IS NULL THEN RETURN; END IF;
  IF lower(t) = 'now' THEN
    ts := now() AT TIME ZONE 'UTC';
    RETURN;
  END IF;
  m := regexp_match(t, '^(?:(\d{4})-(\d{2})-(\d{2})[\sT]*)?'
                       '(?:(\d{2}):(\d{2})(?::(\d{2}(?:\.\d+)?))?\s*(?:([-+])(\d{2}):(\d{2})|[Zz])?\s*)?$');
  IF m IS NOT NULL AND (m[1] IS NOT NULL OR m[4] IS NOT NULL) THEN
    IF m[2]::int NOT BETWEEN 1 AND 12 OR m[3]::int NOT BETWEEN 1 AND 31 OR m[4]::int > 24 OR m[5]::int > 59
       OR m[6]::numeric >= 60 OR m[8]::int > 14 OR m[9]::int > 59 THEN
      RETURN;
    END IF;
    moved := m[7] IS NOT NULL AND (m[8]::int <> 0 OR m[9]::int <> 0);
    ts := make_timestamp(coalesce(m[1]::int, 2000), coalesce(m[2]::int, 1), 1, 0, 0, 0)
          + make_interval(days => coalesce(m[3]::int, 1) - 1)
          + make_interval(hours => coalesce(m[4]::int, 0), mins => coalesce(m[5]::int, 0),
                          secs => round(coalesce(m[6]::numeric, 0), 3))
          - CASE WHEN m[7] = '-' THEN -1 ELSE 1 END
            * make_interval(hours => coalesce(m[8]::int, 0), mins => coalesce(m[9]::int, 0));
    IF ts >= timestamp '10000-01-01' THEN
      ts := NULL;
      RETURN;
    END IF;
    IF m[1] IS NOT NULL AND NOT moved THEN day := m[1] || '-' || m[2] || '-' || m[3]; END IF;
    IF m[4] IS NOT NULL AND NOT moved THEN tod := m[4] || ':' || m[5] || ':' || coalesce(left(m[6], 2), '00'); END IF;
    RETURN;
  END IF;
  IF t ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$' THEN
    r := t::double precision;
    IF r >= 0 AND r < 5373484.5 THEN
      ts := to_timestamp((r - 2440587.5) * 86400) AT TIME ZONE 'UTC';
    END IF;
  END IF;
EXCEPTION WHEN others THEN
  ts := NULL;
  day := NULL;
  tod := NULL;
END
$$;
-- The moment of a time value, as sonavel.reading reads it.
CREATE OR REPLACE FUNCTION sonavel.moment(t text) RETURNS timestamp LANGUAGE sql STABLE AS $$
  SELECT (sonavel.reading(t)).ts
$$;

-- A time value moved by the embedded engine's modifiers: '+N days', '-N months', 'start of
-- month', 'weekday N', 'localtime', 'utc' and the like; NULL for a modifier it does not know.
CREATE OR REPLACE FUNCTION sonavel.modified(t text, mods text[]) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
  ts timestamp := sonavel.moment(t);
  md text;
  m text[];
  n double precision;
  unit text;
  y int;
  mo int;
BEGIN
  IF ts IS NULL THEN RETURN NULL; END IF;
  FOREACH md IN ARRAY coalesce(mods, '{}'::text[]) LOOP
    IF md IS NULL THEN RETURN NULL; END IF;
    md := lower(trim(md));
    m := regexp_match(md, '^([-+]?\d+(?:\.\d+)?)\s+(year|month|day|hour|minute|second)s?$');
    IF m IS NOT NULL THEN
      n := m[1]::double precision;
      unit := m[2];
      IF unit IN ('year', 'month') THEN
        -- The day of the month stays; one past the month's end runs into the next month.
        mo := extract(year FROM ts)::int * 12 + extract(month FROM ts)::int - 1
              + (CASE WHEN unit = 'year' THEN 12 ELSE 1 END) * trunc(n)::int;
        y := mo / 12;
        ts := make_timestamp(y, mo - y * 12 + 1, 1, 0, 0, 0)
              + make_interval(days => extract(day FROM ts)::int - 1)
              + (ts - date_trunc('day', ts));
      ELSIF unit = 'day' THEN
        ts := ts + n * interval '1 day';
      ELSIF unit = 'hour' THEN
        ts := ts + n * interval '1 hour';
      ELSIF unit = 'minute' THEN
        ts := ts + n * interval '1 minute';
      ELSE
        ts := ts + n * interval '1 second';
      END IF;
    ELSIF md = 'start of month' THEN
      ts := date_trunc('month', ts);
    ELSIF md = 'start of year' THEN
      ts := date_trunc('year', ts);
    ELSIF md = 'start of day' THEN
      ts := date_trunc('day', ts);
    ELSIF md ~ '^weekday [0-6]$' THEN
      ts := ts + ((substr(md, 9)::int - extract(dow FROM ts)::int + 7) % 7) * interval '1 day';
    ELSIF md = 'localtime' THEN
      ts := (ts AT TIME ZONE 'UTC') AT TIME ZONE current_setting('TimeZone');
    ELSIF md = 'utc' THEN
      ts := (ts AT TIME ZONE current_setting('TimeZone')) AT TIME ZONE 'UTC';
    ELSE
      RETURN NULL;
    END IF;
  END LOOP;
  RETURN ts;
END
$$;

-- Whether a value is a moment in the form the tables keep: 'YYYY-MM-DD', with ' HH:MM:SS' or
-- without. Most values are, and the embedded engine gives the fields of such a value as they
-- are written when it changes nothing (a day past the end of its month, an hour 24 included):
-- they are read where they stand, without the long way of sonavel.moment. A plain match (no
-- captured parts) is cheap.
CREATE OR REPLACE FUNCTION sonavel.is_stored_moment(t text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT t ~ '^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])( ([01][0-9]|2[0-4]):[0-5][0-9]:[0-5][0-9])?$'
$$;

-- date, datetime and time of a value without modifiers give its day and its time of day as
-- written (sonavel.reading); with modifiers, the moment they make.
-- date(x) of one value that is not 'now': it never reads the clock, so an index may hold it.
CREATE OR REPLACE FUNCTION sonavel.day_any(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(r.day, to_char(r.ts, 'YYYY-MM-DD')) FROM sonavel.reading(t) r
$$;
CREATE OR REPLACE FUNCTION sonavel.day(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN sonavel.is_stored_moment(t) THEN substr(t, 1, 10) ELSE sonavel.day_any(t) END
$$;
CREATE OR REPLACE FUNCTION sonavel.date(t text, VARIADIC mods text[] DEFAULT '{}') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN cardinality(mods) = 0 AND sonavel.is_stored_moment(t) THEN substr(t, 1, 10)
              WHEN cardinality(mods) = 0 THEN sonavel.day_any(t)
              ELSE to_char(sonavel.modified(t, mods), 'YYYY-MM-DD') END
$$;
CREATE OR REPLACE FUNCTION sonavel.datetime(t text, VARIADIC mods text[] DEFAULT '{}') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN cardinality(mods) = 0
              THEN (SELECT coalesce(r.day, to_char(r.ts, 'YYYY-MM-DD')) || ' ' || coalesce(r.tod, to_char(r.ts, 'HH24:MI:SS'))
                      FROM sonavel.reading(t) r)
              ELSE to_char(sonavel.modified(t, mods), 'YYYY-MM-DD HH24:MI:SS') END
$$;
CREATE OR REPLACE FUNCTION sonavel.time(t text, VARIADIC mods text[] DEFAULT '{}') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN cardinality(mods) = 0
              THEN (SELECT coalesce(r.tod, to_char(r.ts, 'HH24:MI:SS')) FROM sonavel.reading(t) r)
              ELSE to_char(sonavel.modified(t, mods), 'HH24:MI:SS') END
$$;
CREATE OR REPLACE FUNCTION sonavel.strftime_any(fmt text, t text, VARIADIC mods text[] DEFAULT '{}') RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  ts timestamp := sonavel.modified(t, mods);
  out text := '';
  i int := 1;
  c text;
BEGIN
  IF ts IS NULL OR fmt IS NULL THEN RETURN NULL; END IF;
  WHILE i <= length(fmt) LOOP
    c := substr(fmt, i, 1);
    IF c = '%' AND i < length(fmt) THEN
      i := i + 1;
      c := substr(fmt, i, 1);
      out := out || CASE c
        WHEN 'Y' THEN to_char(ts, 'YYYY')
        WHEN 'm' THEN to_char(ts, 'MM')
        WHEN 'd' THEN to_char(ts, 'DD')
        WHEN 'H' THEN to_char(ts, 'HH24')
        WHEN 'M' THEN to_char(ts, 'MI')
        WHEN 'S' THEN to_char(ts, 'SS')
        WHEN 'f' THEN to_char(ts, 'SS.MS')
        WHEN 'j' THEN to_char(ts, 'DDD')
        WHEN 'w' THEN extract(dow FROM ts)::int::text
        WHEN 'W' THEN lpad(((extract(doy FROM ts)::int + 6 - ((extract(dow FROM ts)::int + 6) % 7)) / 7)::text, 2, '0')
        WHEN 's' THEN extract(epoch FROM ts)::bigint::text
        WHEN '%' THEN '%'
        ELSE NULL END;
      IF out IS NULL THEN RETURN NULL; END IF;
    ELSE
      out := out || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN out;
END
$$;
-- A format of a day's year, month and day alone (%Y, %m, %d and other text) filled from a
-- day 'YYYY-MM-DD...'.
CREATE OR REPLACE FUNCTION sonavel.ymd_format(fmt text, d text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(replace(replace(fmt, '%Y', substr(d, 1, 4)), '%m', substr(d, 6, 2)), '%d', substr(d, 9, 2))
$$;
-- strftime in a format of the year, month and day alone (the ages and dates of the lists) of a
-- stored moment or of 'now' is filled from the fields where they stand; anything else goes the
-- long way.
CREATE OR REPLACE FUNCTION sonavel.strftime(fmt text, t text, VARIADIC mods text[] DEFAULT '{}') RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN cardinality(mods) <> 0 OR position('%' IN replace(replace(replace(fmt, '%Y', ''), '%m', ''), '%d', '')) <> 0
              THEN sonavel.strftime_any(fmt, t, VARIADIC mods)
              WHEN sonavel.is_stored_moment(t) THEN sonavel.ymd_format(fmt, t)
              WHEN lower(t) = 'now' THEN sonavel.ymd_format(fmt, to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD'))
              ELSE sonavel.strftime_any(fmt, t, VARIADIC mods) END
$$;

-- Values put into a format as the embedded engine's printf does: %d, %s, %f with flags
-- (-, 0, +, space), width and precision, and %%.
CREATE OR REPLACE FUNCTION sonavel.printf(fmt text, VARIADIC args text[] DEFAULT '{}') RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  out text := '';
  rest text := fmt;
  m text[];
  k int := 0;
  flags text;
  width int;
  prec int;
  conv text;
  v text;
  piece text;
  num numeric;
BEGIN
  IF fmt IS NULL THEN RETURN NULL; END IF;
  LOOP
    m := regexp_match(rest, '^([^%]*)%([-0+ #]*)(\d*)(?:\.(\d+))?([dizfFsqcxX%])(.*)$', 's');
    IF m IS NULL THEN
      RETURN out || replace(rest, '%%', '%');
    END IF;
    out := out || m[1];
    flags := m[2];
    width := nullif(m[3], '')::int;
    prec := m[4]::int;
    conv := m[5];
    rest := m[6];
    IF conv = '%' THEN
      out := out || '%';
      CONTINUE;
    END IF;
    k := k + 1;
    v := args[k];
    IF conv IN ('d', 'i') THEN
      piece := coalesce(sonavel.to_integer(v), 0)::text;
    ELSIF conv IN ('f', 'F') THEN
      num := round(coalesce(sonavel.to_real(v), 0)::numeric, coalesce(prec, 6));
      piece := to_char(num, 'FM999999999999999990' || CASE WHEN coalesce(prec, 6) > 0 THEN '.' || repeat('0', coalesce(prec, 6)) ELSE '' END);
    ELSIF conv IN ('x', 'X') THEN
      piece := to_hex(coalesce(sonavel.to_integer(v), 0));
      IF conv = 'X' THEN piece := upper(piece); END IF;
    ELSIF conv = 'c' THEN
      piece := left(coalesce(v, ''), 1);
    ELSE
      piece := coalesce(v, CASE WHEN conv = 'z' THEN '' ELSE '' END);
      IF prec IS NOT NULL THEN piece := left(piece, prec); END IF;
    END IF;
    IF conv IN ('d', 'i', 'f', 'F') AND position('+' IN flags) > 0 AND left(piece, 1) <> '-' THEN
      piece := '+' || piece;
    ELSIF conv IN ('d', 'i', 'f', 'F') AND position(' ' IN flags) > 0 AND left(piece, 1) <> '-' THEN
      piece := ' ' || piece;
    END IF;
    IF width IS NOT NULL AND length(piece) < width THEN
      IF position('-' IN flags) > 0 THEN
        piece := rpad(piece, width);
      ELSIF position('0' IN flags) > 0 AND conv IN ('d', 'i', 'f', 'F', 'x', 'X') THEN
        IF left(piece, 1) IN ('-', '+', ' ') THEN
          piece := left(piece, 1) || lpad(substr(piece, 2), width - 1, '0');
        ELSE
          piece := lpad(piece, width, '0');
        END IF;
      ELSE
        piece := lpad(piece, width);
      END IF;
    END IF;
    out := out || piece;
  END LOOP;
END
$$;

-- A date as the client writes one (ISO, 'MM/DD/YYYY' with or without a time, 'YYYYMMDD'), as
-- a moment; NULL when it is none.
CREATE OR REPLACE FUNCTION sonavel.client_moment(t text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
  h int;
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  t := trim(t);
  m := regexp_match(t, '^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{3}))?)?)?$');
  IF m IS NOT NULL THEN
    RETURN make_timestamp(m[1]::int, m[2]::int, m[3]::int, coalesce(m[4]::int, 0), coalesce(m[5]::int, 0),
                          coalesce(m[6]::int, 0) + coalesce(m[7]::int, 0) / 1000.0);
  END IF;
  m := regexp_match(t, '^(\d{1,2})/(\d{1,2})/(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?(?: ?([AaPp][Mm]))?)?$');
  IF m IS NOT NULL THEN
    h := coalesce(m[4]::int, 0);
    IF m[7] IS NOT NULL THEN
      IF h NOT BETWEEN 1 AND 12 THEN RETURN NULL; END IF;
      h := h % 12 + CASE WHEN upper(m[7]) = 'PM' THEN 12 ELSE 0 END;
    END IF;
    RETURN make_timestamp(m[3]::int, m[1]::int, m[2]::int, h, coalesce(m[5]::int, 0), coalesce(m[6]::int, 0));
  END IF;
  m := regexp_match(t, '^(\d{4})(\d{2})(\d{2})$');
  IF m IS NOT NULL THEN
    RETURN make_timestamp(m[1]::int, m[2]::int, m[3]::int, 0, 0, 0);
  END IF;
  RETURN NULL;
EXCEPTION WHEN others THEN
  RETURN NULL;
END
$$;

-- convert(datetime, x): the moment as stored ('YYYY-MM-DD HH:MM:SS'), NULL for no date.
CREATE OR REPLACE FUNCTION sonavel.mssql_todate(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(sonavel.client_moment(t), 'YYYY-MM-DD HH24:MI:SS')
$$;

-- convert(varchar, x, style): a date in one of the client's display styles (101 MM/DD/YYYY,
-- 103 DD/MM/YYYY, 108 HH:MM:SS, 112 YYYYMMDD, 120 ISO, others 'Mon D YYYY H:MMAM'); a text
-- that is no date comes back as it is.
CREATE OR REPLACE FUNCTION sonavel.mssql_convert(t text, style bigint) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  ts timestamp := sonavel.client_moment(t);
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  IF ts IS NULL THEN RETURN t; END IF;
  RETURN CASE style
    WHEN 101 THEN to_char(ts, 'MM/DD/YYYY')
    WHEN 103 THEN to_char(ts, 'DD/MM/YYYY')
    WHEN 108 THEN to_char(ts, 'HH24:MI:SS')
    WHEN 112 THEN to_char(ts, 'YYYYMMDD')
    WHEN 120 THEN to_char(ts, 'YYYY-MM-DD HH24:MI:SS')
    ELSE to_char(ts, 'Mon FMDD YYYY FMHH12:MIAM') END;
END
$$;

-- Arithmetic on texts as the embedded engine does it: a text reads as the number it begins
-- with; whole numbers give a whole number.
-- (A text of digits alone, as a year is, reads without a regular expression's captured part.)
CREATE OR REPLACE FUNCTION sonavel.num(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN v ~ '^[0-9]{1,18}$' THEN v::numeric
              ELSE coalesce((substring(v from '^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)'))::numeric, 0) END
$$;
CREATE OR REPLACE FUNCTION sonavel.text_add(a text, b text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT sonavel.num(a) + sonavel.num(b)
$$;
CREATE OR REPLACE FUNCTION sonavel.text_sub(a text, b text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT sonavel.num(a) - sonavel.num(b)
$$;
CREATE OR REPLACE FUNCTION sonavel.text_mul(a text, b text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT sonavel.num(a) * sonavel.num(b)
$$;
DO $$
DECLARE
  op record;
BEGIN
  FOR op IN SELECT * FROM (VALUES ('+', 'sonavel.text_add'), ('-', 'sonavel.text_sub'), ('*', 'sonavel.text_mul')) AS o(sym, fn)
  LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                    WHERE n.nspname = 'sonavel' AND o.oprname = op.sym
                      AND o.oprleft = 'text'::regtype AND o.oprright = 'text'::regtype) THEN
      EXECUTE format('CREATE OPERATOR sonavel.%s (LEFTARG = text, RIGHTARG = text, FUNCTION = %s)', op.sym, op.fn);
    END IF;
  END LOOP;
END
$$;

-- A whole number compared with a text that holds one, as the embedded engine compares a
-- number column with a text: the text as a number when it reads as one, else never equal.
CREATE OR REPLACE FUNCTION sonavel.int_eq_text(a bigint, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN b ~ '^\s*[-+]?\d+(\.\d+)?\s*$' THEN a = b::numeric ELSE false END
$$;
CREATE OR REPLACE FUNCTION sonavel.text_eq_int(a text, b bigint) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT sonavel.int_eq_text(b, a)
$$;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                  WHERE n.nspname = 'sonavel' AND o.oprname = '=' AND o.oprleft = 'bigint'::regtype
                    AND o.oprright = 'text'::regtype) THEN
    CREATE OPERATOR sonavel.= (LEFTARG = bigint, RIGHTARG = text, FUNCTION = sonavel.int_eq_text);
    CREATE OPERATOR sonavel.= (LEFTARG = text, RIGHTARG = bigint, FUNCTION = sonavel.text_eq_int);
  END IF;
END
$$;

-- A comparison counts as 1 or 0 in arithmetic, as on the embedded engine.
CREATE OR REPLACE FUNCTION sonavel.num_sub_bool(a numeric, b boolean) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT a - b::integer
$$;
CREATE OR REPLACE FUNCTION sonavel.num_add_bool(a numeric, b boolean) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT a + b::integer
$$;
CREATE OR REPLACE FUNCTION sonavel.bool_add_num(a boolean, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT a::integer + b
$$;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                  WHERE n.nspname = 'sonavel' AND o.oprname = '-' AND o.oprleft = 'numeric'::regtype
                    AND o.oprright = 'boolean'::regtype) THEN
    CREATE OPERATOR sonavel.- (LEFTARG = numeric, RIGHTARG = boolean, FUNCTION = sonavel.num_sub_bool);
    CREATE OPERATOR sonavel.+ (LEFTARG = numeric, RIGHTARG = boolean, FUNCTION = sonavel.num_add_bool);
    CREATE OPERATOR sonavel.+ (LEFTARG = boolean, RIGHTARG = numeric, FUNCTION = sonavel.bool_add_num);
  END IF;
END
$$;

-- A real number joined to a text reads as the embedded engine writes it: fifteen significant
-- digits and at least one decimal ("2400.0"), so money keeps its stored form in joined texts.
-- Whole and exact numbers join as they read, each by an operator of its own, so that none of
-- them is taken for a real.
CREATE OR REPLACE FUNCTION sonavel.real_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN v = 0 THEN '0.0'
              WHEN v <> v OR abs(v) >= 1e15 OR abs(v) < 1e-4 THEN v::text
              ELSE (SELECT CASE WHEN position('.' IN s) = 0 THEN s || '.0' ELSE s END
                      FROM (SELECT trim_scale(round(v::numeric, 14 - floor(log(abs(v)))::int))::text AS s) AS x) END
$$;
CREATE OR REPLACE FUNCTION sonavel.real_cat(a double precision, b text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT sonavel.real_text(a) || b
$$;
CREATE OR REPLACE FUNCTION sonavel.cat_real(a text, b double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT a || sonavel.real_text(b)
$$;
DO $$
DECLARE
  t text;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                  WHERE n.nspname = 'sonavel' AND o.oprname = '||' AND o.oprleft = 'double precision'::regtype) THEN
    CREATE OPERATOR sonavel.|| (LEFTARG = double precision, RIGHTARG = text, FUNCTION = sonavel.real_cat);
    CREATE OPERATOR sonavel.|| (LEFTARG = text, RIGHTARG = double precision, FUNCTION = sonavel.cat_real);
    FOREACH t IN ARRAY ARRAY['integer', 'bigint', 'numeric'] LOOP
      EXECUTE format('CREATE FUNCTION sonavel.%1$s_cat(a %1$s, b text) RETURNS text LANGUAGE sql IMMUTABLE '
                     'AS $f$ SELECT a::text || b $f$', t);
      EXECUTE format('CREATE FUNCTION sonavel.cat_%1$s(a text, b %1$s) RETURNS text LANGUAGE sql IMMUTABLE '
                     'AS $f$ SELECT a || b::text $f$', t);
      EXECUTE format('CREATE OPERATOR sonavel.|| (LEFTARG = %1$s, RIGHTARG = text, FUNCTION = sonavel.%1$s_cat)', t);
      EXECUTE format('CREATE OPERATOR sonavel.|| (LEFTARG = text, RIGHTARG = %1$s, FUNCTION = sonavel.cat_%1$s)', t);
    END LOOP;
  END IF;
END
$$;

-- The range of a case-blind search by the start of a text (RADIOLOGY's fn_LikeLow and
-- fn_LikeHigh say what they give). A search's statement is planned with its values, and the
-- planner works a function of values out before it plans: a function in SQL is read and
-- planned anew for that each time, one in PL/pgSQL is read once per connection.
CREATE OR REPLACE FUNCTION sonavel.like_low(pattern text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text := coalesce(pattern, '');
  n integer := length(t) + 1;
  w integer;
BEGIN
  w := strpos(t, '%');
  IF w > 0 AND w < n THEN n := w; END IF;
  w := strpos(t, '_');
  IF w > 0 AND w < n THEN n := w; END IF;
  RETURN lower(substr(t, 1, n - 1));
END
$$;
CREATE OR REPLACE FUNCTION sonavel.like_high(pattern text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  lo text := sonavel.like_low(pattern);
BEGIN
  IF lo = '' OR ascii(right(lo, 1)) >= 1114111 THEN RETURN NULL; END IF;
  RETURN left(lo, length(lo) - 1) || chr(ascii(right(lo, 1)) + 1);
END
$$;
