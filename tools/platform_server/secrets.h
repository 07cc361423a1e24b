#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform_server {

// How hard a password hash is to compute. The server's default is libsodium's interactive level;
// tests use the smallest one so that a sign-in stays quick.
struct PasswordCost {
    unsigned long long opsLimit;
    size_t memLimit;

    static PasswordCost Interactive();
    static PasswordCost Minimum();
};

// The building blocks of the server's secrets; libsodium is initialised on first use.
namespace secrets {

// A random 256-bit value as 64 lower-case hexadecimal digits.
std::string RandomToken();
// SHA-256 of `text` as 64 lower-case hexadecimal digits: tokens are stored only in this form.
std::string Sha256Hex(std::string_view text);
// True when the two texts are equal, in a time that does not depend on where they differ.
bool Equal(std::string_view a, std::string_view b);

// An argon2id hash in libsodium's self-describing text form; empty if hashing failed (no memory).
std::string HashPassword(std::string_view password, PasswordCost cost);
bool VerifyPassword(const std::string& hash, std::string_view password);
// Whether `hash` is an argon2id hash made at exactly this cost (a precomputed one may be kept).
bool HashHasCost(const std::string& hash, PasswordCost cost);

}  // namespace secrets

}  // namespace platform_server
