#pragma once

#include <optional>
#include <string>

#include "platform_server/clock.h"
#include "platform_server/sql.h"

namespace platform_server {

struct Mail {
    std::string to;  // a bare address
    std::string subject;
    std::string body;       // plain text, lines joined by "\n"
    std::string html;       // the same as an HTML page; empty: a plain-text mail
    std::string from = {};  // the sender; empty for the certificates' own
};

// Where mails go instead of leaving the machine: a row in the outbox table and one RFC 5322 message
// file per mail, "outbox/N.eml" in the server's data folder.
class Outbox {
  public:
    static constexpr const char* kSender = "Quorbit Certificates <certificates@quorbit.localhost>";

    // Mails whose writing a kill cut short in an earlier run are cleared away.
    Outbox(Database& db, std::string folder, Clock clock);

    // The message file's path, or nothing when the file or the row could not be written.
    std::optional<std::string> Send(const Mail& mail);
    // The message text as it is written to the file.
    std::string Message(const Mail& mail, long long id, int64_t now) const;

  private:
    Database& db_;
    std::string folder_;
    Clock clock_;
};

}  // namespace platform_server
