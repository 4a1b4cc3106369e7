// The object the precompiled common headers are made with.
