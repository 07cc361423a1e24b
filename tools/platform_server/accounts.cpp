/*
 * Keeps player accounts and their tokens in the database, and checks the values a new account is
 * made from. CheckNewAccount comes before Create, which hashes the password and leaves the insert
 * to CreateHashed. IssueTokens stores a pair of tokens for an account id without asking for a
 * password, so its caller must have settled who is signing in. TokenOwner later leads from a token
 * back to the account, and RenewAccessToken moves an access token's expiry.
 */
#include "platform_server/accounts.h"

#include <algorithm>
#include <cctype>

#include "platform_server/page_texts.h"

namespace platform_server {

namespace {

constexpr size_t kMaxEmail = 254;
// Sizes are counted in bytes, so an accented letter in UTF-8 usually uses up two of the 64.
constexpr size_t kMaxName = 64;
constexpr size_t kMinPassword = 8;
constexpr size_t kMaxPassword = 128;
// Counted from a token's expiry: for this day the row is still there for TokenOwner with
// `evenExpired` and for RenewAccessToken to find.
constexpr int64_t kPruneAfterSeconds = 24 * 60 * 60;

// These words are stored in the tokens table, and RenewAccessToken spells 'access' out in its SQL,
// so a change here must reach both.
const char* Kind(TokenKind kind) { return kind == TokenKind::Access ? "access" : "refresh"; }

bool HasControl(std::string_view text) {
    // The bytes are taken as unsigned because, where char is signed, those of a UTF-8 letter would
    // be negative, fall below 0x20 and count as control characters.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool PlausibleEmail(std::string_view email) {
    const size_t at = email.find('@');
    return email.size() <= kMaxEmail && at != std::string_view::npos && at > 0 && at + 1 < email.size() &&
           email.find('@', at + 1) == std::string_view::npos && email.find(' ') == std::string_view::npos &&
           email.find('.', at) != std::string_view::npos && !HasControl(email);
}

bool PlausibleName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxName && !HasControl(name);
}

bool PlausibleZip(std::string_view zip) {
    // Letters are let in for postal codes that use them; "12345-6789" just fits with ten
    // characters, while a code with a space is refused.
    return zip.size() >= 3 && zip.size() <= 10 &&
           std::all_of(zip.begin(), zip.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

}  // namespace

std::string Accounts::CheckPassword(std::string_view password) {
    if (password.size() < kMinPassword) return std::string(texts::kPasswordTooShort.english);
    if (password.size() > kMaxPassword) return std::string(texts::kPasswordTooLong.english);
    return "";
}

std::string Accounts::CheckNewAccount(const Account& account, std::string_view password) {
    // The first failure is returned, so a form shows one sentence at a time. An email already in
    // use is not noticed here but by CreateHashed.
    if (!PlausibleEmail(account.email)) return std::string(texts::kNeedEmail.english);
    if (!PlausibleName(account.firstName)) return std::string(texts::kNeedFirstName.english);
    if (!PlausibleName(account.lastName)) return std::string(texts::kNeedLastName.english);
    if (!PlausibleZip(account.zipCode)) return std::string(texts::kNeedZip.english);
    return CheckPassword(password);
}

std::string Accounts::Hash(std::string_view password) {
    // A fifth caller waits here until one of four slots is free. A return added before release()
    // would lose its slot for good.
    hashing_.acquire();
    std::string hash = secrets::HashPassword(password, cost_);
    hashing_.release();
    return hash;
}

Accounts::Created Accounts::Create(const Account& account, std::string_view password) {
    // Hashing comes before CreateHashed takes the write lock, so the slow part does not hold up
    // the database. An empty hash means that hashing failed.
    const std::string hash = Hash(password);
    if (hash.empty()) return Created::Failed;
    return CreateHashed(account, hash);
}

Accounts::Created Accounts::CreateHashed(const Account& account, const std::string& hash) {
    // One lock covers both the lookup and the insert, so no other call here can take the email
    // between them.
    auto db = db_.Write();
    if (db->Prepare("SELECT 1 FROM accounts WHERE email = ?1").Bind(1, account.email).Step())
        return Created::EmailTaken;
    const bool ok =
        db->Prepare(
              "INSERT INTO accounts (email, password_hash, first_name, last_name, zip_code, luid, "
              "created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, account.email)
            .Bind(2, hash)
            .Bind(3, account.firstName)
            .Bind(4, account.lastName)
            .Bind(5, account.zipCode)
            .Bind(6, secrets::RandomToken().substr(0, 32))
            .Bind(7, UnixSeconds(clock_))
            .Run();
    return ok ? Created::Yes : Created::Failed;
}

// The account's tokens stay behind: a profile asked for with one of them finds no profile.
bool Accounts::Remove(std::string_view email) {
    auto db = db_.Write();
    // Deleting no row is still a successful statement; Changes() tells whether the account
    // existed, and must be read before another statement runs.
    return db->Prepare("DELETE FROM accounts WHERE email = ?1").Bind(1, email).Run() && db->Changes() > 0;
}

// Key is text for an email or luid and an integer for an id.
template <typename Key>
std::optional<Account> Accounts::FindWhere(const char* sql, Key key) {
    auto db = db_.Read();
    Query row = db->Prepare(sql);
    row.Bind(1, key);
    if (!row.Step()) return std::nullopt;
    // Columns are read by position, so each caller's SELECT must list them in this order.
    return Account{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
}

std::optional<Account> Accounts::FindByEmail(std::string_view email) {
    return FindWhere("SELECT id, email, first_name, last_name, zip_code, luid FROM accounts WHERE email = ?1",
                     email);
}

std::optional<Account> Accounts::FindByLuid(std::string_view luid) {
    return FindWhere("SELECT id, email, first_name, last_name, zip_code, luid FROM accounts WHERE luid = ?1",
                     luid);
}

std::optional<Account> Accounts::FindById(int64_t id) {
    return FindWhere("SELECT id, email, first_name, last_name, zip_code, luid FROM accounts WHERE id = ?1",
                     id);
}

std::optional<std::string> Accounts::PasswordHash(int64_t accountId) {
    auto db = db_.Read();
    Query row = db->Prepare("SELECT password_hash FROM accounts WHERE id = ?1");
    row.Bind(1, accountId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

bool Accounts::VerifyPassword(int64_t accountId, std::string_view password) {
    // PasswordHash has given up its read lock by the time the slow comparison starts. An unknown
    // account and a wrong password both end in false.
    std::optional<std::string> hash = PasswordHash(accountId);
    if (!hash) return false;
    hashing_.acquire();
    const bool right = secrets::VerifyPassword(*hash, password);
    hashing_.release();
    return right;
}

bool Accounts::SetPassword(int64_t accountId, std::string_view password) {
    const std::string hash = Hash(password);
    if (hash.empty()) return false;
    auto db = db_.Write();
    return db->Prepare("UPDATE accounts SET password_hash = ?2 WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, hash)
        .Run();
}

std::optional<IssuedTokens> Accounts::IssueTokens(int64_t accountId) {
    // The clock is read once, so both expiries and the pruning count from the same moment: at
    // 1000, access ends at 4600 and refresh at 2593000.
    const int64_t now = UnixSeconds(clock_);
    IssuedTokens tokens{secrets::RandomToken(), now + kAccessSeconds, secrets::RandomToken(),
                        now + kRefreshSeconds};
    auto db = db_.Write();
    // Pruning and both inserts belong together: a failed insert returns before Commit, so that no
    // half pair is handed out.
    Database::Transaction transaction(db);
    // Tokens long dead are of no use to anyone.
    db->Prepare("DELETE FROM tokens WHERE account_id = ?1 AND expires_at < ?2")
        .Bind(1, accountId)
        .Bind(2, now - kPruneAfterSeconds)
        .Run();
    for (auto [token, kind, expires] :
         {std::tuple{&tokens.accessToken, TokenKind::Access, tokens.accessExpires},
          std::tuple{&tokens.refreshToken, TokenKind::Refresh, tokens.refreshExpires}}) {
        if (!db->Prepare("INSERT INTO tokens (hash, account_id, kind, expires_at) VALUES (?1, ?2, ?3, ?4)")
                 .Bind(1, secrets::Sha256Hex(*token))
                 .Bind(2, accountId)
                 .Bind(3, Kind(kind))
                 .Bind(4, expires)
                 .Run())
            return std::nullopt;
    }
    if (!transaction.Commit()) return std::nullopt;
    return tokens;
}

std::optional<int64_t> Accounts::TokenOwner(std::string_view token, TokenKind kind, bool evenExpired) {
    if (token.empty()) return std::nullopt;
    auto db = db_.Read();
    // The hash is looked up because the token itself is not stored. The kind must match too, so a
    // refresh token does not pass as an access token.
    Query row = db->Prepare("SELECT account_id, expires_at FROM tokens WHERE hash = ?1 AND kind = ?2");
    row.Bind(1, secrets::Sha256Hex(token)).Bind(2, Kind(kind));
    if (!row.Step()) return std::nullopt;
    // The expiry second itself counts as expired: a token ending at 4600 is good at 4599 and
    // refused at 4600.
    if (!evenExpired && row.Int(1) <= UnixSeconds(clock_)) return std::nullopt;
    return row.Int(0);
}

std::optional<int64_t> Accounts::RenewAccessToken(std::string_view token) {
    const int64_t expires = UnixSeconds(clock_) + kAccessSeconds;
    auto db = db_.Write();
    // The token keeps its value and only its expiry moves, counted from now and not from the old
    // expiry. A refresh token matches no row and gives nothing.
    const bool renewed = db->Prepare("UPDATE tokens SET expires_at = ?2 WHERE hash = ?1 AND kind = 'access'")
                             .Bind(1, secrets::Sha256Hex(token))
                             .Bind(2, expires)
                             .Run() &&
                         db->Changes() > 0;
    if (!renewed) return std::nullopt;
    return expires;
}

}  // namespace platform_server
