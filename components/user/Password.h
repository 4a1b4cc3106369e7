#pragma once
#include <QString>

namespace user {

// Passwords are kept only as salted, deliberately slow hashes (Argon2id); the text of a
// password is never stored, shown or logged.
enum class HashCost { Interactive, Minimal };
QString hashPassword(const QString& password, HashCost cost = HashCost::Interactive);
bool verifyPassword(const QString& hash, const QString& password);

}  // namespace user
