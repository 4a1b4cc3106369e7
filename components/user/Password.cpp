#include "components/user/Password.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace user {
namespace {
std::atomic<int> g_hashes{0};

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
  ++g_hashes;
  const int rc = crypto_pwhash_str(out, pw.constData(), size_t(pw.size()), ops, mem);
  sodium_memzero(pw.data(), size_t(pw.size()));
  if (rc != 0) throw std::runtime_error("Out of memory while hashing a password");
  return QString::fromLatin1(out);
}

namespace {
QString base64(const unsigned char* bytes, size_t n) {
  char out[sodium_base64_ENCODED_LEN(64, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)];
  sodium_bin2base64(out, sizeof out, bytes, n, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
  return QString::fromLatin1(out);
}
}  // namespace

int passwordHashes() { return g_hashes.load(); }

const QString& standInHash() {
  // The form and the cost of a hash hashPassword makes, with a random salt and a random
  // digest: a check against it runs the hashing once, as a user's check does, and no password
  // gives that digest. Making it runs no hashing.
  static const QString hash = [] {
    initSodium();
    unsigned char salt[crypto_pwhash_SALTBYTES];
    unsigned char digest[32];
    randombytes_buf(salt, sizeof salt);
    randombytes_buf(digest, sizeof digest);
    return QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=1$%3$%4")
        .arg(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)
        .arg(crypto_pwhash_OPSLIMIT_INTERACTIVE)
        .arg(base64(salt, sizeof salt), base64(digest, sizeof digest));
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
  ++g_hashes;
  const QByteArray h = hash.toLatin1();
  QByteArray pw = password.toUtf8();
  const bool ok = crypto_pwhash_str_verify(h.constData(), pw.constData(), size_t(pw.size())) == 0;
  sodium_memzero(pw.data(), size_t(pw.size()));
  return ok;
}

}  // namespace user
