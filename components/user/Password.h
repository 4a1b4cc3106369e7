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

// The hash verifyWithoutHash checks against: one of the form and cost of the users' hashes,
// made without hashing, so that every log-in attempt, the first too, hashes exactly once.
const QString& standInHash();

// How many times this process has run the password hashing: passwords hashed and checked,
// the stand-in checks among them.
int passwordHashes();

}  // namespace user
