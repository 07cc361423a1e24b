#include "host/credentials/secret_service.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <deque>
#include <thread>

#include "host/files.h"
#include "host/log.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kKeyAttribute = "key";
// Not an error of the store: the caller falls back to the sealed file and warns once.
constexpr std::string_view kUnavailable = "Desktop keyring unavailable: ";
constexpr std::string_view kWriteFailed = "Credential store not written: ";
// How long closing waits for writes still on their way.
constexpr std::chrono::milliseconds kFlushBound{2000};

// The schema is static because libsecret is handed a pointer to it. Zero-initialising it leaves
// the attribute after "key" without a name, which ends the list.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.orrin.Apartment.Credential";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

// Takes a GLib error, giving its message.
std::string Message(GError* error) {
    std::string message = error ? error->message : "no answer";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

struct SecretService::Calls {
    struct Change {
        std::string key;
        std::optional<std::string> value;
    };

    GCancellable* cancellable = g_cancellable_new();
    Clock::time_point deadline;
    State state = State::Loading;
    CredentialEntries entries;
    // One change on the wire at a time: a store and a clear sent together could land either way.
    std::deque<Change> changes;
    bool writing = false;

    ~Calls() { g_object_unref(cancellable); }

    void Pump() {
        // Never blocks: FALSE makes an iteration return when nothing is due, which ends the loop.
        // The limit of 64 keeps a busy context from holding up the frame; what remains waits for
        // the next call.
        for (int i = 0; i < 64 && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }

    // Takes ownership of the list and its items. An item with no key attribute, no loaded secret
    // or no text form is passed over, and if two items share a key the later one wins.
    void Loaded(GList* items) {
        for (GList* at = items; at; at = at->next) {
            auto* item = static_cast<SecretItem*>(at->data);
            GHashTable* attributes = secret_item_get_attributes(item);
            const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, kKeyAttribute));
            SecretValue* value = secret_item_get_secret(item);
            const char* text = value ? secret_value_get_text(value) : nullptr;
            // The text belongs to the secret value and the key to the attribute table, so both are
            // copied before those are released.
            if (key && text) entries[key] = text;
            if (value) secret_value_unref(value);
            g_hash_table_unref(attributes);
        }
        g_list_free_full(items, g_object_unref);
        state = State::Loaded;
    }
};

namespace {

// A call's hold on the shared state, given to libsecret as its user data and taken back in the
// callback.
std::shared_ptr<SecretService::Calls>* Hold(const std::shared_ptr<SecretService::Calls>& calls) {
    return new std::shared_ptr<SecretService::Calls>(calls);
}

// Takes back the hold that Hold gave.
std::shared_ptr<SecretService::Calls> Release(gpointer data) {
    auto* held = static_cast<std::shared_ptr<SecretService::Calls>*>(data);
    std::shared_ptr<SecretService::Calls> calls = std::move(*held);
    delete held;
    return calls;
}

void OnSearched(GObject*, GAsyncResult* result, gpointer data) {
    std::shared_ptr<SecretService::Calls> calls = Release(data);
    GError* error = nullptr;
    GList* items = secret_service_search_finish(nullptr, result, &error);
    // The deadline has already failed the load, and the caller may have moved to another backend.
    // The late result, be it items or a cancellation error, is only freed.
    if (calls->state != CredentialBackend::State::Loading) {
        g_list_free_full(items, g_object_unref);
        if (error) g_error_free(error);
        return;
    }
    if (error) {
        Log::Info(std::string(kUnavailable) + Message(error));
        calls->state = CredentialBackend::State::Failed;
        return;
    }
    calls->Loaded(items);
}

void SendNext(const std::shared_ptr<SecretService::Calls>& calls);

void OnWritten(GObject*, GAsyncResult* result, gpointer data) {
    std::shared_ptr<SecretService::Calls> calls = Release(data);
    GError* error = nullptr;
    // The change being answered is still at the front of the queue, and its kind tells which
    // finish function matches the call that was made.
    if (calls->changes.front().value) {
        secret_password_store_finish(result, &error);
    } else {
        secret_password_clear_finish(result, &error);
    }
    // A failed write is logged and dropped, not retried, so it cannot hold up the changes behind
    // it.
    if (error) Log::Error(std::string(kWriteFailed) + Message(error));
    calls->changes.pop_front();
    // Must be cleared before SendNext, which otherwise returns at once and leaves the queue stuck.
    calls->writing = false;
    SendNext(calls);
}

void SendNext(const std::shared_ptr<SecretService::Calls>& calls) {
    // With a store of a key on its way, an erase of the same key waits here; OnWritten removes the
    // store and calls again to send the erase.
    if (calls->writing || calls->changes.empty()) return;
    calls->writing = true;
    const SecretService::Calls::Change& change = calls->changes.front();
    if (change.value) {
        const std::string label = "Orrin's Apartment: " + change.key;
        // No cancellable is passed, so cancelling the search leaves writes alone. The key
        // attribute identifies the item, so storing an existing key replaces its secret; the last
        // null ends the attribute list.
        secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), change.value->c_str(),
                              nullptr, OnWritten, Hold(calls), kKeyAttribute, change.key.c_str(), nullptr);
    } else {
        secret_password_clear(Schema(), nullptr, OnWritten, Hold(calls), kKeyAttribute, change.key.c_str(),
                              nullptr);
    }
}

}  // namespace

bool SecretService::SessionBusNamed() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty variable counts as unset. Without an address the usual socket is looked for: a
    // runtime folder of /run/user/1000 means /run/user/1000/bus.
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && Files::Exists(std::string(runtime) + "/bus");
}

SecretService::SecretService(std::chrono::milliseconds deadline) : calls_(std::make_shared<Calls>()) {
    calls_->deadline = Clock::now() + deadline;
    // Left empty so that the search matches on the schema alone and finds every key, not a
    // particular one.
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    const auto flags =
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    secret_service_search(nullptr, Schema(), attributes, flags, calls_->cancellable, OnSearched,
                          Hold(calls_));
    g_hash_table_unref(attributes);
}

SecretService::~SecretService() {
    // Only the search listens to this cancellable. The pump gives its callback a chance to run
    // now; a callback that comes later is covered by its own hold on the shared state.
    g_cancellable_cancel(calls_->cancellable);
    calls_->Pump();
}

void SecretService::Poll() {
    // Past the deadline an answer still queued counts as late: the choice never depends on how soon
    // after the deadline the first poll comes.
    if (calls_->state == State::Loading && Clock::now() >= calls_->deadline) {
        Log::Info(std::string(kUnavailable) + "no answer in time");
        calls_->state = State::Failed;
        g_cancellable_cancel(calls_->cancellable);
    }
    // Needed after loading too, since the answers to writes arrive through the same context.
    calls_->Pump();
}

CredentialBackend::State SecretService::state() const { return calls_->state; }

const CredentialEntries& SecretService::loaded() const { return calls_->entries; }

// The keyring keeps one item per key, so each goes in a call of its own.
void SecretService::Write(const CredentialChanges& changes, const CredentialEntries&) {
    for (const auto& [key, value] : changes) calls_->changes.push_back({key, value});
    SendNext(calls_);
}

void SecretService::Flush() {
    const Clock::time_point bound = Clock::now() + kFlushBound;
    // A change leaves the queue only when its answer has come, so an empty queue means nothing is
    // in flight either. Each answer sends the next change, so one call can drain several. As Pump
    // does not wait, the short sleep keeps the loop from spinning.
    while (!calls_->changes.empty() && Clock::now() < bound) {
        calls_->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace host
