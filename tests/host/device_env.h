/*
 * Lets a test run under chosen environment variables: the constructor records each current value
 * before changing it, and the destructor writes the records back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Sets environment variables (nullopt: unset) while it lives, then puts every one back.
class ScopedEnv {
  public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            // Copies the text before Set can invalidate the pointer from getenv. An unset variable
            // is recorded as nullopt, so the destructor removes it again.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) Set(name.c_str(), value);
    }
    // A copy would restore the same variables a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testsupport
