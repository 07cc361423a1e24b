#pragma once

#include <functional>
#include <vector>

namespace host {

// An authored callback list: the operations a scene binds to a button, a listener or an
// animation. It takes no argument or one; an entry authored with a fixed argument ignores the
// one it is invoked with. Entries whose target is gone do nothing (the binding checks).
template <typename... Args>
class Callbacks {
    static_assert(sizeof...(Args) <= 1, "an authored callback takes no argument or one");

  public:
    using Entry = std::function<void(Args...)>;

    void Add(Entry entry) { entries_.push_back(std::move(entry)); }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

    void Invoke(Args... args) const {
        auto entries = entries_;
        for (auto& entry : entries) entry(args...);
    }

  private:
    std::vector<Entry> entries_;
};

}  // namespace host
