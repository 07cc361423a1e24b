#pragma once

#include <array>
#include <string>

#include "host/component.h"
#include "web/display.h"

namespace orrin::web {

// The sign-in form's two canvas fields backed by real inputs of the page laid over them
// (library_orrin_fields.js), so a phone's own keyboard, paste and password managers work. The
// page's inputs are clear: the canvas field shows the text, or its dots. One a run, on an object
// that outlives the scenes; it follows the form each frame.
class SignInFields : public host::Component {
  public:
    static void Start(const Display& display);

    void Update() override;

    // From the page: a field's new text, its focus, and Go or Enter.
    static void Changed(int field, const std::string& text);
    static void Focused(int field, bool focused);
    static void Submitted();

  private:
    const Display* display_ = nullptr;
    // What the page's inputs were last given or gave, so each change crosses once.
    std::array<std::string, 2> known_;
};

}  // namespace orrin::web
