#pragma once

#include <string>

#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"

// One row of the menu's achievement list: the achievement's name and description, and an icon
// shown once it is earned.
class AchievementLabel : public host::Component {
  public:
    std::string id;
    host::Ref<host::Text> nameLabel;
    host::Ref<host::Text> descLabel;
    host::Ref<host::SceneObject> earnedIcon;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameLabel", nameLabel);
        v("descLabel", descLabel);
        v("earnedIcon", earnedIcon);
    }

    void Start() override;
    // Shows the record and whether it is earned. An id without a record keeps its texts (the
    // registry logs it) and still shows the icon when earned, since any id can be earned.
    void UpdateState();
};
