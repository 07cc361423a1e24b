#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/data_asset.h"

namespace host {

// The data assets of the run, owned here from load to unload.
//
// An asset file is any *.json below the loaded folder, at any depth; files load in the sorted
// order of their paths. Each holds one asset:
//
//     {"type": "Quest", "name": "Intro", "instanceID": 1234, "fields": {...}}
//
// "type" is a name given to RegisterType. "instanceID" is a non-zero 32-bit integer, unique among
// all loaded assets (0 is how a reference to no asset is written). "fields" may be left out; it
// holds the members of the type's Fields list, where another asset is referred to as
// {"instanceID": n} or {"asset": "Name"}. Every asset of a load is created before any reads its
// fields, so references resolve whatever the file order. A file that cannot be used is skipped
// with one error line naming it.
class AssetRegistry {
  public:
    // The registry of the running game; never destroyed, so assets outlive static teardown.
    static AssetRegistry& Instance();

    AssetRegistry() = default;
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    template <std::derived_from<DataAsset> T>
    void RegisterType(std::string typeName) {
        factories_[std::move(typeName)] = [] { return std::make_unique<T>(); };
    }

    // Loads every asset file below `folder`, then calls OnEnable on each new asset in load order.
    // Gives the number of assets loaded.
    int LoadFolder(const std::filesystem::path& folder);

    // Takes an asset made in code and calls its OnEnable. Gives nullptr, and logs, when its
    // instanceID is 0 or already taken.
    template <std::derived_from<DataAsset> T>
    T* Add(std::unique_ptr<T> asset) {
        T* added = asset.get();
        std::string label = "asset \"" + added->name() + "\" made in code";
        if (!Adopt(std::move(asset), std::move(label))) return nullptr;
        added->OnEnable();
        return added;
    }

    // The first asset of that name in load order.
    DataAsset* Find(std::string_view name) const;
    DataAsset* FindById(int instanceID) const;

    // The first asset of that name that is a T.
    template <typename T>
    T* Find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (auto* typed = dynamic_cast<T*>(entry.asset.get()); typed && typed->name() == name)
                return typed;
        return nullptr;
    }

    // Every asset that is a T, in load order.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const Entry& entry : entries_)
            if (auto* typed = dynamic_cast<T*>(entry.asset.get())) found.push_back(typed);
        return found;
    }

    size_t size() const { return entries_.size(); }

    // OnDisable on every asset in load order, then destroys them all.
    void UnloadAll();

  private:
    struct Entry {
        std::unique_ptr<DataAsset> asset;
        std::string label;  // where it came from, for log lines
    };
    struct Pending {
        DataAsset* asset;
        Json fields;
        std::string label;
    };

    std::optional<Pending> CreateFromFile(const std::filesystem::path& file);
    bool Adopt(std::unique_ptr<DataAsset> asset, std::string label);

    std::map<std::string, std::function<std::unique_ptr<DataAsset>()>, std::less<>> factories_;
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> indexById_;
};

}  // namespace host
