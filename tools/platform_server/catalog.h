#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_server/clock.h"
#include "platform_server/sql.h"

namespace platform_server {

// One badge of a game, with its texts in English and Spanish and its picture's file under /static/.
struct Badge {
    std::string tag;
    std::string title;
    std::string description;
    std::string titleSp;
    std::string descriptionSp;
    std::string image;
};

// An event a game may report: its name, its one data member and, for a badge event, the badge that
// a true value awards. A data event (no badge) is only recorded.
struct EventSchema {
    std::string event;
    std::string member;
    std::string badgeTag;
};

struct Game {
    std::string id;
    std::string title;
    std::vector<EventSchema> events;
    std::vector<Badge> badges;
};

// An event as a player reported it, already checked against its schema.
struct ReportedEvent {
    EventSchema schema;
    bool completed = false;  // a badge event's value
    std::string data;        // the data object, as compact JSON
};

// The games, their event schemas and badges, who registered which game, the badges awarded and the
// events received. Every call takes the database's lock for itself.
class Catalog {
  public:
    Catalog(Database& db, Clock clock) : db_(db), clock_(std::move(clock)) {}

    // Adds the game or replaces its title, schemas and badges; registrations and awards stay.
    bool Put(const Game& game);
    std::optional<Game> Find(std::string_view gameId);
    std::vector<Game> All();

    enum class Registration { First, Again, Failed };
    Registration Register(int64_t accountId, std::string_view gameId);
    bool IsRegistered(int64_t accountId, std::string_view gameId);

    // Records the events and awards the badges they complete, in one transaction. The badges awarded
    // now for the first time, or nothing when the database failed (and nothing was kept).
    std::optional<std::vector<Badge>> Apply(int64_t accountId, const Game& game,
                                            const std::vector<ReportedEvent>& events);
    std::vector<Badge> Awarded(int64_t accountId, std::string_view gameId);

  private:
    bool Award(Database::Session& db, int64_t accountId, const Game& game, const std::string& tag,
               std::vector<Badge>& awarded);

    std::optional<Game> Load(std::string_view gameId);

    Database& db_;
    Clock clock_;
    std::mutex gamesMutex_;
    std::map<std::string, Game, std::less<>> games_;
};

}  // namespace platform_server
