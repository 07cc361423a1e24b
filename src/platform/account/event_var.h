#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Corvane::Quorbit {

// Gives the JSON literal text of a value at the moment of the call.
using GetValueFromGame = std::function<std::string()>;

// One value a badge event reports: the event's name, its data member and how to read it.
class EventVar {
  public:
    EventVar(std::string jsonTitle, std::string jsonProp, GetValueFromGame getFunction)
        : getFunction(std::move(getFunction)),
          jsonTitle_(std::move(jsonTitle)),
          jsonProp_(std::move(jsonProp)) {}

    GetValueFromGame getFunction;

    const std::string& jsonTitle() const { return jsonTitle_; }
    const std::string& jsonProp() const { return jsonProp_; }

  private:
    std::string jsonTitle_;
    std::string jsonProp_;
};

}  // namespace Corvane::Quorbit
