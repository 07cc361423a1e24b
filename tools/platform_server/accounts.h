#pragma once

#include <cstdint>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

#include "platform_server/clock.h"
#include "platform_server/secrets.h"
#include "platform_server/sql.h"

namespace platform_server {

struct Account {
    int64_t id = 0;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string zipCode;
    std::string luid;
};

// What a sign-in hands out. The two values are sent once; the database keeps their hashes only.
struct IssuedTokens {
    std::string accessToken;
    int64_t accessExpires = 0;
    std::string refreshToken;
    int64_t refreshExpires = 0;
};

enum class TokenKind { Access, Refresh };

// Player accounts and their tokens. Passwords are stored only as argon2id hashes, tokens only as
// SHA-256 hashes. Every call takes the database's lock for itself; hashing runs outside it.
class Accounts {
  public:
    static constexpr int64_t kAccessSeconds = 60 * 60;
    static constexpr int64_t kRefreshSeconds = 30 * 24 * 60 * 60;

    Accounts(Database& db, Clock clock, PasswordCost cost) : db_(db), clock_(std::move(clock)), cost_(cost) {}

    // Why these values cannot make an account (a sentence for a form), or empty when they can.
    static std::string CheckNewAccount(const Account& account, std::string_view password);
    static std::string CheckPassword(std::string_view password);

    enum class Created { Yes, EmailTaken, Failed };
    // Creates the account with a fresh random player id; `account` must have passed the check.
    Created Create(const Account& account, std::string_view password);
    // The same with the password's hash made already (a demo account's, from the seed).
    Created CreateHashed(const Account& account, const std::string& passwordHash);
    // What the passwords are hashed at.
    PasswordCost cost() const { return cost_; }
    bool Remove(std::string_view email);

    std::optional<Account> FindByEmail(std::string_view email);
    std::optional<Account> FindByLuid(std::string_view luid);
    std::optional<Account> FindById(int64_t id);

    std::optional<std::string> PasswordHash(int64_t accountId);
    bool VerifyPassword(int64_t accountId, std::string_view password);
    bool SetPassword(int64_t accountId, std::string_view password);

    std::optional<IssuedTokens> IssueTokens(int64_t accountId);
    // The account a live token of this kind belongs to; with `evenExpired`, an expired one counts.
    std::optional<int64_t> TokenOwner(std::string_view token, TokenKind kind, bool evenExpired = false);
    // Gives an access token another full lifetime; its new expiry, or nothing if it is unknown.
    std::optional<int64_t> RenewAccessToken(std::string_view token);

  private:
    // Password hashes are memory-hard on purpose: only this many are computed at once.
    static constexpr int kConcurrentHashes = 4;

    std::string Hash(std::string_view password);

    template <typename Key>
    std::optional<Account> FindWhere(const char* sql, Key key);

    Database& db_;
    Clock clock_;
    PasswordCost cost_;
    std::counting_semaphore<kConcurrentHashes> hashing_{kConcurrentHashes};
};

}  // namespace platform_server
