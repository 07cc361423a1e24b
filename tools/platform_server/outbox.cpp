/*
 * Turns a mail into a message file and a database row that belong together. Send inserts the row
 * first to learn its id, has Message build the text, writes it through WriteWhole to a file named
 * after the id, and stores that path in the row before committing. A failure at one of these steps
 * yields nullopt. Message works with bare line feeds throughout and leaves CrLf to convert them in
 * one pass at the end.
 */
#include "platform_server/outbox.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform_server/stored_files.h"

namespace platform_server {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

// Header values carry no line breaks, and non-ASCII text goes as an RFC 2047 encoded word.
std::string HeaderValue(std::string text) {
    // A line break kept here would end the header, and the rest of the value would be read as
    // another header.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (IsAscii(text)) return text;
    std::string encoded(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a terminating NUL, which must not reach the header: the two bytes
    // of "é" need 5 characters, and dropping the last leaves "w6k=".
    encoded.pop_back();
    return "=?utf-8?B?" + encoded + "?=";
}

// Message lines end in CRLF.
std::string CrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Dropping carriage returns first keeps text that already has CRLF from getting a second
        // one; a lone carriage return vanishes.
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The whole file or none of it: a temporary file, synced, renamed over the name.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as a failure. The sync precedes the rename, so the final name does not
    // appear before the data is on disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// A body with its own headers, in UTF-8 and ending in a line break.
std::string Part(std::string_view type, std::string_view content) {
    std::string part = "Content-Type: " + std::string(type) + "; charset=utf-8\n";
    part += "Content-Transfer-Encoding: 8bit\n\n";
    part += content;
    if (part.back() != '\n') part += '\n';
    return part;
}

}  // namespace

Outbox::Outbox(Database& db, std::string folder, Clock clock)
    : db_(db), folder_(std::move(folder)), clock_(std::move(clock)) {
    stored_files::RemoveStaleTemporaries(folder_);
}

std::string Outbox::Message(const Mail& mail, long long id, int64_t now) const {
    std::string text;
    text += "From: " + (mail.from.empty() ? std::string(kSender) : HeaderValue(mail.from)) + "\n";
    text += "To: " + HeaderValue(mail.to) + "\n";
    text += "Subject: " + HeaderValue(mail.subject) + "\n";
    text += "Date: " + MailDate(now) + "\n";
    text += "Message-ID: <" + std::to_string(id) + "." + std::to_string(now) + "@quorbit.localhost>\n";
    text += "MIME-Version: 1.0\n";
    if (mail.html.empty()) {
        // Part opens with Content-Type and ends its headers with a blank line, so it also
        // completes the header block of the message.
        text += Part("text/plain", mail.body);
        return CrLf(text);
    }
    // "=_" cannot start a line of either part: the plain text is ours and the HTML has no "=_".
    const std::string boundary = "=_quorbit_" + std::to_string(id) + "_" + std::to_string(now);
    text += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"\n\n";
    text += "--" + boundary + "\n" + Part("text/plain", mail.body);
    // In multipart/alternative the preferred version comes last, hence HTML after plain text.
    text += "--" + boundary + "\n" + Part("text/html", mail.html);
    text += "--" + boundary + "--\n";
    return CrLf(text);
}

std::optional<std::string> Outbox::Send(const Mail& mail) {
    stored_files::PrivateFolder(folder_);
    const int64_t now = UnixSeconds(clock_);
    auto db = db_.Write();
    Database::Transaction transaction(db);
    // The file column starts empty because the path depends on the id this insert creates: id 12
    // gives "12.eml".
    if (!db->Prepare("INSERT INTO outbox (recipient, subject, file, created_at) VALUES (?1, ?2, '', ?3)")
             .Bind(1, mail.to)
             .Bind(2, mail.subject)
             .Bind(3, now)
             .Run())
        return std::nullopt;
    const long long id = db->LastInsertId();
    const std::string path = folder_ + "/" + std::to_string(id) + ".eml";
    if (!WriteWhole(path, Message(mail, id, now))) return std::nullopt;
    if (!db->Prepare("UPDATE outbox SET file = ?2 WHERE id = ?1").Bind(1, id).Bind(2, path).Run() ||
        !transaction.Commit()) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

}  // namespace platform_server
