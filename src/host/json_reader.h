#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace host {

class AssetRegistry;
class Object;

// What a read of JSON into records carries along: the data assets that references bind to, where
// in the document the read is, and every problem met on the way ("path: problem").
class JsonReader {
  public:
    // Binds references through AssetRegistry::Instance().
    JsonReader();
    explicit JsonReader(const AssetRegistry& assets);

    // Keeps `segment` (a member name, or an element index) on the path while it lives.
    class Scope {
      public:
        Scope(JsonReader& reader, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        JsonReader& reader_;
    };
    Scope Enter(std::string_view member);
    Scope Enter(std::size_t index);

    // Records a problem at the current path; returns false so a read can `return Fail(...)`.
    bool Fail(std::string_view problem);
    bool ok() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    // All problems on one line, separated by "; ".
    std::string Message() const;

    // The data asset a reference node names, as {"instanceID": n} or {"asset": "Name"}; nullptr
    // for {"instanceID": 0}. Fails (and gives false) for any other node or an unknown asset.
    bool FindAsset(const Json& node, Object*& asset);

  private:
    const AssetRegistry& assets_;
    std::vector<std::string> path_;
    std::vector<std::string> problems_;
};

}  // namespace host
