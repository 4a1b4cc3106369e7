#include "components/user/Password.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace user {
namespace {
void initSodium() {
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("The password library could not be initialised");
}
}  // namespace

QString hashPassword(const QString& password, HashCost cost) {
  initSodium();
  QByteArray pw = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  const auto ops = cost == HashCost::Minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = cost == HashCost::Minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  const int rc = crypto_pwhash_str(out, pw.constData(), size_t(pw.size()), ops, mem);
  sodium_memzero(pw.data(), size_t(pw.size()));
  if (rc != 0) throw std::runtime_error("Out of memory while hashing a password");
  return QString::fromLatin1(out);
}

namespace {
std::atomic<int> g_checks{0};
}  // namespace

int passwordChecks() { return g_checks.load(); }

const QString& standInHash() {
  // A hash of random bytes, made once, at the cost of the users' hashes.
  static const QString hash = [] {
    initSodium();
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    return hashPassword(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex()));
  }();
  return hash;
}

bool verifyWithoutHash(const QString& password) {
  verifyPassword(standInHash(), password);
  return false;
}

bool verifyPassword(const QString& hash, const QString& password) {
  initSodium();
  if (hash.isEmpty()) return verifyWithoutHash(password);
  ++g_checks;
  const QByteArray h = hash.toLatin1();
  QByteArray pw = password.toUtf8();
  const bool ok = crypto_pwhash_str_verify(h.constData(), pw.constData(), size_t(pw.size())) == 0;
  sodium_memzero(pw.data(), size_t(pw.size()));
  return ok;
}

}  // namespace user
