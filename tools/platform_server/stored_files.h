#pragma once

#include <string>

namespace platform_server {

// The server's own files hold password hashes, names, addresses and mails: its folders are the
// owner's alone (0700), and so are its files (0600).
namespace stored_files {

// Creates the folder (and those above it) if need be, and makes it the owner's alone.
bool PrivateFolder(const std::string& path);
// Creates the file empty if it is missing, and makes it the owner's alone; so are the database's
// companions ("-wal", "-shm") that are there already, and those SQLite makes later take its mode.
bool PrivateDatabaseFile(const std::string& path);
// Moves a damaged database file and its companions beside, under a name no earlier copy has; the
// new name of the file, or empty when it could not be moved.
std::string MoveAside(const std::string& path, long long now);

// Deletes the temporaries ("NAME.tmp") a write cut short by a kill left in the folder, in an
// earlier run of the process.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace stored_files

}  // namespace platform_server
