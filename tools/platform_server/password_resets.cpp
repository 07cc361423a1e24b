/*
 * Stores, checks and spends password reset tokens in the password_resets table. Issue writes an
 * account's row, Owner reads it without spending it, and Use deletes it. The lookups hash the
 * token they are given, since the table holds no readable token to compare with.
 */
#include "platform_server/password_resets.h"

#include "platform_server/secrets.h"

namespace platform_server {

std::optional<std::string> PasswordResets::Issue(int64_t accountId) {
    std::string token = secrets::RandomToken();
    auto db = db_.Write();
    Database::Transaction transaction(db);
    // Both statements belong to one transaction, and the token is returned only after Commit
    // succeeds, so nobody receives a token whose hash was not stored.
    if (!db->Prepare("DELETE FROM password_resets WHERE account_id = ?1").Bind(1, accountId).Run() ||
        !db->Prepare("INSERT INTO password_resets (hash, account_id, expires_at) VALUES (?1, ?2, ?3)")
             .Bind(1, secrets::Sha256Hex(token))
             .Bind(2, accountId)
             .Bind(3, UnixSeconds(clock_) + kLifetimeSeconds)
             .Run() ||
        !transaction.Commit())
        return std::nullopt;
    return token;
}

std::optional<int64_t> PasswordResets::Owner(std::string_view token) {
    if (token.empty()) return std::nullopt;
    auto db = db_.Read();
    Query row = db->Prepare("SELECT account_id FROM password_resets WHERE hash = ?1 AND expires_at > ?2");
    // A token issued at 1000 expires at 4600: it is live at 4599 and dead at 4600.
    row.Bind(1, secrets::Sha256Hex(token)).Bind(2, UnixSeconds(clock_));
    if (!row.Step()) return std::nullopt;
    return row.Int(0);
}

std::optional<int64_t> PasswordResets::Use(std::string_view token) {
    if (token.empty()) return std::nullopt;
    auto db = db_.Write();
    // Finding and deleting in one statement keeps two requests with the same token from both
    // succeeding. An expired row is deleted too, then refused below.
    Query row = db->Prepare("DELETE FROM password_resets WHERE hash = ?1 RETURNING account_id, expires_at");
    row.Bind(1, secrets::Sha256Hex(token));
    if (!row.Step()) return std::nullopt;
    const int64_t owner = row.Int(0);
    if (row.Int(1) <= UnixSeconds(clock_)) return std::nullopt;
    return owner;
}

}  // namespace platform_server
