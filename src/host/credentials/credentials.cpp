/*
 * Keeps one process-wide set of credentials in memory and passes changes on to a backend that may
 * still be loading. Writes update memory first and then go to the backend; keys written before
 * loading ends are remembered, so that they can be laid over what loading finds. Each poll moves
 * the backend on, settles the store once loading has ended either way, and then runs the waiting
 * callbacks. Nothing here locks, so calls belong on one thread.
 */
#include "host/credentials/credentials.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "host/credentials/credential_backend.h"

namespace host {

namespace {

struct StoreState {
    CredentialOptions options;
    CredentialStoreKind kind = CredentialStoreKind::Auto;
    std::unique_ptr<CredentialBackend> backend;
    bool ready = false;
    CredentialEntries entries;
    // Written before the store was ready: these win over what loading finds.
    std::set<std::string> touched;
    std::vector<std::function<void()>> onReady;
};

StoreState& State() {
    static StoreState store;
    return store;
}

void Use(StoreState& store, ChosenBackend chosen) {
    store.kind = chosen.kind;
    store.backend = std::move(chosen.backend);
}

// Takes what loading found, under what was written meanwhile.
void BecomeReady(StoreState& store) {
    CredentialEntries merged = store.backend->loaded();
    for (const std::string& key : store.touched) {
        auto written = store.entries.find(key);
        // Touched but absent means erased while loading, so the loaded copy must go too: with a
        // and b loaded, a erased and b set to 2 meanwhile, only b=2 remains.
        if (written == store.entries.end()) {
            merged.erase(key);
        } else {
            merged[key] = written->second;
        }
    }
    store.entries = std::move(merged);
    store.ready = true;
}

// After a switch of backend, the new one gets what was written to the old.
void Rewrite(StoreState& store) {
    CredentialChanges changes;
    for (const std::string& key : store.touched) {
        auto written = store.entries.find(key);
        std::optional<std::string> value;
        if (written != store.entries.end()) value = written->second;
        changes.emplace(key, value);
    }
    if (!changes.empty()) store.backend->Write(changes, store.entries);
}

void Settle(StoreState& store) {
    if (store.ready || !store.backend || store.backend->state() == CredentialBackend::State::Loading) return;
    ChosenBackend fallback;
    if (store.backend->state() == CredentialBackend::State::Failed)
        fallback = FallbackBackend(store.options, store.kind);
    // The order matters: merging reads what the new backend loaded, and the rewrite then passes
    // the merged set, which a backend that rewrites everything needs so as not to drop what it
    // already held.
    if (fallback.backend) {
        Use(store, std::move(fallback));
        BecomeReady(store);
        Rewrite(store);
    } else {
        BecomeReady(store);
    }
    store.touched.clear();
}

void Write(const CredentialChanges& changes) {
    StoreState& store = State();
    for (const auto& [key, value] : changes) {
        if (value) {
            store.entries[key] = *value;
        } else {
            store.entries.erase(key);
        }
        if (!store.ready) store.touched.insert(key);
    }
    if (store.backend) store.backend->Write(changes, store.entries);
}

}  // namespace

void Credentials::Open(CredentialOptions options) {
    Close();
    StoreState& store = State();
    store.options = std::move(options);
    Use(store, OpenBackend(store.options));
    Settle(store);
}

void Credentials::Close() {
    StoreState& store = State();
    if (store.backend) store.backend->Flush();
    // Replacing the whole state also drops waiting callbacks, and Open comes through here too, so
    // register them after Open.
    store = StoreState();
}

void Credentials::Poll() {
    StoreState& store = State();
    if (!store.backend) return;
    store.backend->Poll();
    Settle(store);
    if (!store.ready) return;
    // The list is emptied before the callbacks run, so one that registers another does not alter
    // the list being walked; the new one runs at the next poll.
    for (auto& callback : std::exchange(store.onReady, {})) callback();
}

bool Credentials::Ready() { return State().ready; }

void Credentials::OnReady(std::function<void()> callback) { State().onReady.push_back(std::move(callback)); }

CredentialStoreKind Credentials::Kind() { return State().kind; }

std::optional<std::string> Credentials::Read(const std::string& key) {
    const StoreState& store = State();
    if (!store.ready && !store.touched.contains(key)) return std::nullopt;
    auto found = store.entries.find(key);
    if (found == store.entries.end()) return std::nullopt;
    return found->second;
}

void Credentials::Store(const std::string& key, const std::string& value) { Write({{key, value}}); }

void Credentials::Store(const CredentialEntries& entries) {
    Write(CredentialChanges(entries.begin(), entries.end()));
}

void Credentials::Erase(const std::string& key) { Write({{key, std::nullopt}}); }

}  // namespace host
