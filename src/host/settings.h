#pragma once

#include <string>

namespace host {

// The stored settings: a persistent key-value store of typed values in an SQLite database.
// Every write is on disk when the call returns. A value is read only as the type it was stored as;
// any other read gives the default. Until a database is opened the store lives in memory.
class Settings {
  public:
    // Opens the database file, creating it when missing. A damaged file is moved aside under
    // "<name>.corrupt-<unix time>" and a fresh store takes its place. Returns false when no file
    // could be used, and the store then lives in memory.
    static bool Open(const std::string& path);
    // "settings.sqlite3" in the data folder.
    static bool OpenInDataFolder();
    // Closes the file; later calls use a fresh in-memory store.
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace host
