/*
 * Reads content files as plain JSON and offers box arithmetic and lookups by type or name, without
 * building a scene. The lookups hand out references and pointers into the document they are given,
 * so it must outlive them.
 */
#pragma once

#include <ostream>
#include <string>

#include "host/files.h"
#include "host/json.h"
#include "host/render/picture_size.h"

// Reading the shipped content's scene and template files for where they place things.
namespace e2etest {

struct Box {
    float left, bottom, right, top;

    static Box Around(float x, float y, float width, float height) {
        // The y axis points up: Around(10, 20, 4, 6) gives left 8, bottom 17, right 12, top 23.
        return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
    }
    bool Inside(const Box& outer) const {
        // Edges may coincide, so a box is inside itself.
        return left >= outer.left && right <= outer.right && bottom >= outer.bottom && top <= outer.top;
    }
    bool Overlaps(const Box& other) const {
        // Strict, so boxes that only share an edge do not overlap: 0..4 beside 4..8 fails on 4 <
        // 4.
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top << "]";
}

inline std::string ContentPath(const std::string& relative) {
    return std::string(ORRIN_CONTENT_DIR) + "/" + relative;
}

inline host::Json ReadJson(const std::string& relative) {
    auto text = host::Files::ReadAll(ContentPath(relative));
    // With exceptions off, malformed text gives a discarded value, while an unreadable file gives
    // null.
    return text ? host::Json::parse(*text, nullptr, false) : host::Json();
}

// The size of the picture at a resource path ("Images/Cat/sprocket").
inline host::PictureSize PictureSizeOf(const std::string& resource) {
    auto text = host::Files::ReadAll(ContentPath(resource + ".svg"));
    return text ? host::SvgSize(*text).value_or(host::PictureSize{}) : host::PictureSize{};
}

// The node's list under `key`, empty when it has none.
inline const host::Json& ListOf(const host::Json& node, const char* key) {
    // Static because a reference to it is returned.
    static const host::Json none = host::Json::array();
    const auto found = node.find(key);
    return found != node.end() ? *found : none;
}

inline const host::Json* ComponentOf(const host::Json& node, const std::string& type) {
    for (const auto& component : ListOf(node, "components"))
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

inline const host::Json* ChildOf(const host::Json& node, const std::string& name) {
    // Looks at direct children only; a deeper node takes one call for each level.
    for (const auto& child : ListOf(node, "children"))
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

}  // namespace e2etest
