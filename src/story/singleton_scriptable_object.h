#pragma once

#include "host/asset_registry.h"
#include "host/data_asset.h"
#include "host/ref.h"

// The base of a data asset the game has exactly one of, found among the loaded assets on first
// use and kept. A cached asset that has since been unloaded reads as none and is looked up again.
template <class T>
class SingletonScriptableObject : public host::DataAsset {
  public:
    // The first loaded T, or nullptr when none is loaded.
    static T* Instance() {
        if (!_instance) {
            auto all = host::AssetRegistry::Instance().FindAll<T>();
            _instance = all.empty() ? nullptr : all.front();
        }
        return _instance.get();
    }

  private:
    static inline host::Ref<T> _instance;
};
