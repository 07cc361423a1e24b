/*
 * Wraps libsodium for random tokens, digests and password hashes, all handed out as text. Every
 * function under secrets reaches InitSodium before its first other libsodium call, so callers have
 * no set-up step to keep in order.
 */
#include "platform_server/secrets.h"

#include <sodium.h>

#include <array>
#include <cstdlib>

namespace platform_server {

namespace {

void InitSodium() {
    // sodium_init() is safe to call from several threads and more than once.
    if (sodium_init() < 0) std::abort();
}

// sodium_bin2hex also writes a terminating zero, so the buffer is one longer than the digits: 32
// bytes need 65 characters, and pop_back leaves 64.
std::string Hex(const unsigned char* bytes, size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

PasswordCost PasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::Minimum() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

namespace secrets {

std::string RandomToken() {
    InitSodium();
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes.data(), bytes.size());
}

std::string Sha256Hex(std::string_view text) {
    InitSodium();
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return Hex(digest.data(), digest.size());
}

bool Equal(std::string_view a, std::string_view b) {
    // Digests have one length, so the comparison never depends on the secret's length either.
    std::string da = Sha256Hex(a), db = Sha256Hex(b);
    return sodium_memcmp(da.data(), db.data(), da.size()) == 0;
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    InitSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // libsodium draws a fresh salt on each call, so the same password gives a different string
    // every time; only VerifyPassword can match them.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), cost.opsLimit, cost.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return "";
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    InitSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool HashHasCost(const std::string& hash, PasswordCost cost) {
    InitSodium();
    // The prefix test turns away argon2i hashes, which the second call also accepts. That call
    // gives 1 for another cost and -1 for text it cannot parse, so an empty or malformed hash
    // yields false.
    return hash.starts_with(crypto_pwhash_argon2id_STRPREFIX) &&
           crypto_pwhash_str_needs_rehash(hash.c_str(), cost.opsLimit, cost.memLimit) == 0;
}

}  // namespace secrets

}  // namespace platform_server
