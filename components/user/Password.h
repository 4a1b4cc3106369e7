#pragma once
#include <QString>

namespace user {

// Passwords are kept only as salted, deliberately slow hashes (Argon2id); the text of a
// password is never stored, shown or logged.
enum class HashCost { Interactive, Minimal };
QString hashPassword(const QString& password, HashCost cost = HashCost::Interactive);
bool verifyPassword(const QString& hash, const QString& password);

// Checks a password for a user who has no hash (an unknown user name, or no password set):
// always false, at the cost of a real check, so the time a log-in takes does not tell which
// user names exist.
bool verifyWithoutHash(const QString& password);

// The hash verifyWithoutHash checks against. Made at its first use, which costs one hashing:
// a log-in takes it before it looks the user up, so that cost falls on any first log-in alike.
const QString& standInHash();

// How many password checks this process has run (real and stand-in ones alike).
int passwordChecks();

}  // namespace user
