#pragma once

#include "host/component.h"

// Switches its own object on and off, for UI bindings.
class SetActive : public host::Component {
  public:
    void True();
    void False();
    void Toggle();
};
