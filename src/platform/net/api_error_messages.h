#pragma once

#include <map>
#include <string>

namespace Corvane::Net {

// The platform's result codes in words.
class APIErrorMessages {
  public:
    APIErrorMessages() = delete;

    inline static bool initialized = false;
    inline static std::map<int, std::string> errorCodeDict;

    static void Init();
    static void UnInit();
    // "Unknown Error Code" for a code the table lacks.
    static std::string GetErrorMessage(int code);
};

}  // namespace Corvane::Net
