-- The server's text: the same start of the range, worked out by a function the server reads
-- once per connection (sonavel.like_low).
-- @Pattern
SELECT sonavel.like_low(@Pattern);
