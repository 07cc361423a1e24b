#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform_server/clock.h"
#include "platform_server/sql.h"

namespace platform_server {

// Links that let a player who forgot the password set a new one. Each works once and for an hour;
// only its SHA-256 hash is stored, and a new one replaces the account's earlier ones.
class PasswordResets {
  public:
    static constexpr int64_t kLifetimeSeconds = 60 * 60;

    PasswordResets(Database& db, Clock clock) : db_(db), clock_(std::move(clock)) {}

    // A new reset token for the account, or nothing when it could not be stored.
    std::optional<std::string> Issue(int64_t accountId);
    // The account of a live token, leaving it usable.
    std::optional<int64_t> Owner(std::string_view token);
    // The account of a live token, which is used up by this.
    std::optional<int64_t> Use(std::string_view token);

  private:
    Database& db_;
    Clock clock_;
};

}  // namespace platform_server
