/*
 * Stores games with their event schemas and badges, and records what players register, report and
 * earn. Put writes a game's definition and Find reads it back through games_, an in-memory copy
 * guarded by gamesMutex_, with Load filling the gaps from the database. Registrations, events and
 * awards are not cached: they go to the database on each call. Apply ties the two sides together,
 * storing reported events and handing completed badge events to Award in the same write.
 */
#include "platform_server/catalog.h"

#include <algorithm>

namespace platform_server {

namespace {

// The columns must come in the order of Badge's members: tag, title, description, title_sp,
// description_sp, image. Both queries that use this select them so.
Badge BadgeRow(const Query& row) {
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
}

}  // namespace

bool Catalog::Put(const Game& game) {
    {
        // The cached copy is dropped so that a later Find loads the new definition.
        std::lock_guard lock(gamesMutex_);
        games_.erase(game.id);
    }
    auto db = db_.Write();
    Database::Transaction transaction(db);
    // The upsert changes the title in place, so the game's row is not deleted and inserted anew.
    bool ok = db->Prepare(
                    "INSERT INTO games (id, title) VALUES (?1, ?2) "
                    "ON CONFLICT (id) DO UPDATE SET title = excluded.title")
                  .Bind(1, game.id)
                  .Bind(2, game.title)
                  .Run();
    // Schemas and badges are replaced as a whole, so one that is absent from `game` disappears.
    // Once a statement fails, `ok` stays false and the remaining ones are skipped.
    ok = ok && db->Prepare("DELETE FROM game_events WHERE game_id = ?1").Bind(1, game.id).Run();
    ok = ok && db->Prepare("DELETE FROM badges WHERE game_id = ?1").Bind(1, game.id).Run();
    for (const EventSchema& event : game.events) {
        ok =
            ok &&
            db->Prepare("INSERT INTO game_events (game_id, event, member, badge_tag) VALUES (?1, ?2, ?3, ?4)")
                .Bind(1, game.id)
                .Bind(2, event.event)
                .Bind(3, event.member)
                .Bind(4, event.badgeTag)
                .Run();
    }
    for (const Badge& badge : game.badges) {
        ok = ok && db->Prepare(
                         "INSERT INTO badges (game_id, tag, title, description, title_sp, description_sp, "
                         "image) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                       .Bind(1, game.id)
                       .Bind(2, badge.tag)
                       .Bind(3, badge.title)
                       .Bind(4, badge.description)
                       .Bind(5, badge.titleSp)
                       .Bind(6, badge.descriptionSp)
                       .Bind(7, badge.image)
                       .Run();
    }
    // Commit is reached only if each statement succeeded.
    return ok && transaction.Commit();
}

// Games change only when the seed is loaded, and every API call looks one up: they are kept.
std::optional<Game> Catalog::Find(std::string_view gameId) {
    {
        std::lock_guard lock(gamesMutex_);
        // The game is copied out while the lock is held, so the caller's copy does not depend on
        // later changes to the map.
        if (auto known = games_.find(gameId); known != games_.end()) return known->second;
    }
    // Loading happens without gamesMutex_, so a database read does not block lookups of cached
    // games. Two threads may load the same game at once; emplace then keeps the first copy. An id
    // that is not found is not remembered and is looked up in the database each time.
    std::optional<Game> game = Load(gameId);
    if (game) {
        std::lock_guard lock(gamesMutex_);
        games_.emplace(game->id, *game);
    }
    return game;
}

std::optional<Game> Catalog::Load(std::string_view gameId) {
    auto db = db_.Read();
    Game game;
    {
        Query row = db->Prepare("SELECT id, title FROM games WHERE id = ?1");
        row.Bind(1, gameId);
        if (!row.Step()) return std::nullopt;
        game.id = row.Text(0);
        game.title = row.Text(1);
    }
    // Ordering by rowid gives the schemas, and below the badges, in the order Put inserted them.
    Query events =
        db->Prepare("SELECT event, member, badge_tag FROM game_events WHERE game_id = ?1 ORDER BY rowid");
    events.Bind(1, gameId);
    while (events.Step()) game.events.push_back({events.Text(0), events.Text(1), events.Text(2)});
    Query badges = db->Prepare(
        "SELECT tag, title, description, title_sp, description_sp, image FROM badges WHERE game_id = ?1 "
        "ORDER BY rowid");
    badges.Bind(1, gameId);
    while (badges.Step()) game.badges.push_back(BadgeRow(badges));
    return game;
}

std::vector<Game> Catalog::All() {
    // The ids are collected first and the session is closed, because Find may open one of its own
    // through Load.
    std::vector<std::string> ids;
    {
        auto db = db_.Read();
        Query row = db->Prepare("SELECT id FROM games ORDER BY title, id");
        while (row.Step()) ids.push_back(row.Text(0));
    }
    std::vector<Game> games;
    // Games keep the order by title, with the id deciding between equal titles. An id that Find no
    // longer knows is skipped.
    for (const std::string& id : ids)
        if (std::optional<Game> game = Find(id)) games.push_back(std::move(*game));
    return games;
}

Catalog::Registration Catalog::Register(int64_t accountId, std::string_view gameId) {
    auto db = db_.Write();
    if (!db->Prepare("INSERT OR IGNORE INTO registrations (account_id, game_id, registered_at) VALUES (?1, "
                     "?2, ?3)")
             .Bind(1, accountId)
             .Bind(2, gameId)
             .Bind(3, UnixSeconds(clock_))
             .Run())
        return Registration::Failed;
    // An ignored insert changes no row, so 0 means the registration was there already, and its
    // first time is kept. The count belongs to the last statement, so nothing may run in between.
    return db->Changes() > 0 ? Registration::First : Registration::Again;
}

bool Catalog::IsRegistered(int64_t accountId, std::string_view gameId) {
    auto db = db_.Read();
    return db->Prepare("SELECT 1 FROM registrations WHERE account_id = ?1 AND game_id = ?2")
        .Bind(1, accountId)
        .Bind(2, gameId)
        .Step();
}

// Works in the caller's session, so the award stands or falls with the caller's events. False
// means the database failed; a badge the player already has is a success that adds nothing to
// `awarded`.
bool Catalog::Award(Database::Session& db, int64_t accountId, const Game& game, const std::string& tag,
                    std::vector<Badge>& awarded) {
    if (!db->Prepare(
               "INSERT OR IGNORE INTO awards (account_id, game_id, tag, awarded_at) VALUES (?1, ?2, ?3, ?4)")
             .Bind(1, accountId)
             .Bind(2, game.id)
             .Bind(3, tag)
             .Bind(4, UnixSeconds(clock_))
             .Run())
        return false;
    if (db->Changes() == 0) return true;  // awarded before
    auto badge =
        std::find_if(game.badges.begin(), game.badges.end(), [&](const Badge& b) { return b.tag == tag; });
    // A tag without a badge in the game is stored as an award but not reported.
    if (badge != game.badges.end()) awarded.push_back(*badge);
    return true;
}

// Each event is stored, repeated or not, while a badge is awarded once. If one request reports the
// same new badge as true twice, there are two event rows, one award and one badge in the result.
std::optional<std::vector<Badge>> Catalog::Apply(int64_t accountId, const Game& game,
                                                 const std::vector<ReportedEvent>& events) {
    std::vector<Badge> awarded;
    const int64_t now = UnixSeconds(clock_);
    const bool kept = db_.WriteTogether([&](Database::Session& db) {
        for (const ReportedEvent& event : events) {
            bool ok = db->Prepare(
                            "INSERT INTO events (account_id, game_id, event, data, received_at) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)")
                          .Bind(1, accountId)
                          .Bind(2, game.id)
                          .Bind(3, event.schema.event)
                          .Bind(4, event.data)
                          .Bind(5, now)
                          .Run();
            // A badge event with the value false is only recorded.
            if (ok && event.completed && !event.schema.badgeTag.empty())
                ok = Award(db, accountId, game, event.schema.badgeTag, awarded);
            if (!ok) return false;
        }
        return true;
    });
    // `awarded` may already hold badges from events before the failure, so it is dropped rather
    // than returned.
    if (!kept) return std::nullopt;
    return awarded;
}

std::vector<Badge> Catalog::Awarded(int64_t accountId, std::string_view gameId) {
    auto db = db_.Read();
    // The join leaves out awards whose tag is no longer among the game's badges, which can happen
    // because Put replaces badges and keeps awards. The order is that of the game's badges, not of
    // the time of award.
    Query row = db->Prepare(
        "SELECT b.tag, b.title, b.description, b.title_sp, b.description_sp, b.image FROM awards a "
        "JOIN badges b ON b.game_id = a.game_id AND b.tag = a.tag "
        "WHERE a.account_id = ?1 AND a.game_id = ?2 ORDER BY b.rowid");
    row.Bind(1, accountId).Bind(2, gameId);
    std::vector<Badge> badges;
    while (row.Step()) badges.push_back(BadgeRow(row));
    return badges;
}

}  // namespace platform_server
