#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/data_asset.h"
#include "host/resources.h"
#include "story/dialogue.h"

// Every dialogue of the dialogue files under the resource path "Json/", looked up by quest name
// and dialogue id. Records are shared so that a panel still walking one keeps it alive across a
// reload, which replaces them all.
class DialogueData : public host::DataAssetFields<DialogueData> {
  public:
    // Mirrors one element of a file's "objects"; loading reads the node tree directly.
    struct DialogueObject {
        std::string id;
        std::vector<std::string> lines;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("lines", lines);
        }
    };

    // The dialogue files found by the last load, in the order the resource loader gave them.
    std::vector<host::TextResource> dialoguesFiles;
    // Every dialogue of every file: files in order, then each file's "objects" in order.
    std::vector<std::shared_ptr<Dialogue>> dialogues;

    // Nothing authored: the dialogues come from the files.
    template <class V>
    void Fields(V&) {}

    // Loads the dialogues when the asset itself is loaded.
    void OnEnable() override;

    // Rebuilds `dialogues` from the files. A file that is not JSON or has no "objects" array, and
    // an element without a "lines" array, is skipped with one error naming the file.
    void LoadData();

    // The first dialogue with exactly this quest name and id, or nullptr (with a warning naming
    // both, so an author can find the dangling reference).
    std::shared_ptr<Dialogue> GetDialogue(std::string_view quest, std::string_view id) const;
};
