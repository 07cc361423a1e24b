#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/scene_object.h"

// Scenes and object templates are files of objects.
//
// A scene, content/scenes/NAME.json, lists its root objects:
//
//     {"objects": [
//         {"name": "Room",
//          "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//          "components": [
//              {"type": "RoomController", "fields": {"roomName": "Bedroom"}}
//          ],
//          "children": [
//              {"name": "Door", "active": false, "static": true,
//               "components": [
//                   {"type": "Interactable", "enabled": true,
//                    "fields": {"targetScene": "Kitchen",
//                               "controller": {"object": "Room", "component": "RoomController"},
//                               "onTap": [{"object": "Room/Door", "component": "Interactable",
//                                          "call": "Open", "arg": 2}]}}
//               ]}
//          ]}
//     ]}
//
// An object template, content/Prefabs/NAME.json (resource path "Prefabs/NAME"), is one such
// object, written as the whole file.
//
// Of an object only "name" is required. "active" (default true) and "static" (default false) are
// booleans; "position", "rotation" and "scale" are the local placement: [x, y, z], rotation in
// euler degrees (or a quaternion {"x", "y", "z", "w"}). "components" are in order; each names its
// registered "type", may be disabled with "enabled": false, and has its authored "fields" by the
// names of the type's Fields list (the value forms are in scene_reader.h). References name
// objects by their path from a root of the same file, starting with the root's own name, and may
// point anywhere in the file, forward included.
//
// A file that cannot be read whole is not used at all: one error line names the file, the object,
// and the component and field where the problem is, and nothing of the file is created.

namespace host {

class SceneLoader {
  public:
    // The roots of content/scenes/NAME.json, built detached with every field read.
    static std::optional<std::vector<std::unique_ptr<SceneObject>>> ReadScene(std::string_view name);
    // A new detached copy of the template at a resource path ("Prefabs/Quiz"). Each file is parsed
    // once and kept.
    static std::unique_ptr<SceneObject> ReadTemplate(std::string_view resourcePath);
    // Forgets the parsed templates, so edited files are read again.
    static void ClearTemplateCache();
};

// A new copy of a template under `parent`, or as a root of the active scene. Awake and OnEnable run
// as it comes in, with every field set. nullptr (logged) when the template cannot be read.
SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent = nullptr);

}  // namespace host
