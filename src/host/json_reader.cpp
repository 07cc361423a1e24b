/*
 * Tracks where a read is in the document, collects its problems and resolves asset references.
 * Enter pushes a path segment that its Scope pops again, and Fail joins the segments to prefix
 * each problem.
 */
#include "host/json_reader.h"

#include "host/asset_registry.h"

namespace host {

JsonReader::JsonReader() : JsonReader(AssetRegistry::Instance()) {}

JsonReader::JsonReader(const AssetRegistry& assets) : assets_(assets) {}

JsonReader::Scope::Scope(JsonReader& reader, std::string segment) : reader_(reader) {
    reader_.path_.push_back(std::move(segment));
}

// Pops whatever segment is last, so scopes must end in the reverse order of their creation.
JsonReader::Scope::~Scope() { reader_.path_.pop_back(); }

JsonReader::Scope JsonReader::Enter(std::string_view member) {
    // The dot is left out at the root: entering "items", 2 and "id" makes the path items[2].id.
    return Scope(*this, (path_.empty() ? "" : ".") + std::string(member));
}

JsonReader::Scope JsonReader::Enter(std::size_t index) {
    return Scope(*this, "[" + std::to_string(index) + "]");
}

bool JsonReader::Fail(std::string_view problem) {
    std::string line;
    for (const std::string& segment : path_) line += segment;
    line += (line.empty() ? "" : ": ") + std::string(problem);
    problems_.push_back(std::move(line));
    return false;
}

std::string JsonReader::Message() const {
    std::string message;
    for (const std::string& problem : problems_) message += (message.empty() ? "" : "; ") + problem;
    return message;
}

bool JsonReader::FindAsset(const Json& node, Object*& asset) {
    if (auto id = ValueAs<int>(Member(node, "instanceID"))) {
        // Id 0 succeeds with a null asset. An instanceID that fits an int wins over "asset"; one
        // of another type falls through to the name.
        asset = *id == 0 ? nullptr : assets_.FindById(*id);
        return asset || *id == 0 || Fail("no data asset has instanceID " + std::to_string(*id));
    }
    if (auto name = ValueAs<std::string>(Member(node, "asset"))) {
        asset = assets_.Find(*name);
        return asset || Fail("no data asset is named \"" + *name + "\"");
    }
    return Fail(R"(expected a reference, {"instanceID": n} or {"asset": "Name"})");
}

}  // namespace host
