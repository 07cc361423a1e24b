// The stored settings in the browser: one JSON document in the data folder, which the page keeps
// in IndexedDB. Each write replaces the document whole, so the store on disk is always one whole
// state; it is in the database once the frame's changes are (see library_orrin_storage.js).
//
//     {"volume": {"float": 0.5}, "language": {"string": "es"}, "SaveSlot": {"int": 1}}

#include <ctime>
#include <optional>

#include "host/files.h"
#include "host/json.h"
#include "host/log.h"
#include "host/settings.h"

namespace host {

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

struct Store {
    // Empty: in memory only.
    std::string path;
    Json values = Json::object();
};

Store& Current() {
    static Store store;
    return store;
}

void Save() {
    const Store& store = Current();
    if (!store.path.empty() && !Files::Replace(store.path, DumpJson(store.values, false)))
        Log::Error("Settings not stored: " + store.path);
}

// The value of `key` when it was stored as `type`.
const Json* Stored(const std::string& key, const char* type) {
    const Json& values = Current().values;
    auto found = values.find(key);
    if (found == values.end() || !found->is_object()) return nullptr;
    auto value = found->find(type);
    return value == found->end() ? nullptr : &*value;
}

void Put(const std::string& key, const char* type, Json value) {
    Current().values[key] = Json{{type, std::move(value)}};
    Save();
}

// Keeps a damaged document beside under a name no earlier copy has.
void MoveAside(const std::string& path, const std::string& text) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    for (int copy = 2; Files::Exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
    if (Files::WriteAll(aside, text) && Files::Delete(path)) {
        Log::Error("The settings file " + path + " is damaged; moved it to " + aside);
    } else {
        Log::Error("The settings file " + path + " is damaged and could not be moved aside");
    }
}

}  // namespace

bool Settings::Open(const std::string& path) {
    Close();
    if (std::optional<std::string> text = Files::Exists(path) ? Files::ReadAll(path) : std::string("{}")) {
        std::optional<Json> values = ParseJson(*text);
        if (values && values->is_object()) {
            Current() = Store{path, std::move(*values)};
            return true;
        }
        MoveAside(path, *text);
    }
    Current() = Store{path, Json::object()};
    return true;
}

bool Settings::OpenInDataFolder() { return Open(Files::DataPath(kFileName)); }

void Settings::Close() { Current() = Store{}; }

int Settings::GetInt(const std::string& key, int defaultValue) {
    const Json* value = Stored(key, kInt);
    return value ? ValueAs<int>(*value).value_or(defaultValue) : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) { Put(key, kInt, value); }

float Settings::GetFloat(const std::string& key, float defaultValue) {
    const Json* value = Stored(key, kFloat);
    return value ? ValueAs<float>(*value).value_or(defaultValue) : defaultValue;
}

void Settings::SetFloat(const std::string& key, float value) { Put(key, kFloat, value); }

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* value = Stored(key, kString);
    return value ? ValueAs<std::string>(*value).value_or(defaultValue) : defaultValue;
}

void Settings::SetString(const std::string& key, const std::string& value) { Put(key, kString, value); }

bool Settings::HasKey(const std::string& key) { return Current().values.contains(key); }

void Settings::DeleteKey(const std::string& key) {
    if (Current().values.erase(key) > 0) Save();
}

void Settings::DeleteAll() {
    Current().values = Json::object();
    Save();
}

}  // namespace host
