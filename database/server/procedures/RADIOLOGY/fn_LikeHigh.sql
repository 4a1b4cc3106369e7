-- The server's text: the same end of the range, worked out by a function the server reads
-- once per connection (sonavel.like_high).
-- @Pattern
SELECT sonavel.like_high(@Pattern);
