#pragma once

#include <memory>
#include <string>

#include "host/asset_registry.h"

namespace storytest {

// A data asset made in code and handed to the run's registry, where save files bind to it.
template <class T>
T* AddAsset(const std::string& name, int id) {
    auto asset = std::make_unique<T>();
    asset->SetName(name);
    asset->SetInstanceID(id);
    return host::AssetRegistry::Instance().Add(std::move(asset));
}

}  // namespace storytest
