#pragma once

#include <string>

namespace Corvane::Net {

// The installation's identifier, made once on the first run and kept in the stored settings.
class GenerateUUID {
  public:
    GenerateUUID() = delete;

    inline static std::string uuid;

    static void Init();
    // The stored identifier, read every time; "" when none is stored.
    static std::string GetUUID();
};

}  // namespace Corvane::Net
