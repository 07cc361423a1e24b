#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace host {

// A code-level event. Handlers are called in the order they were added; a handler may add or
// remove handlers while the event is being invoked, which takes effect from the next invoke.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        handlers_.emplace_back(nextToken_, std::move(handler));
        return nextToken_++;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto handlers = handlers_;
        for (auto& [token, handler] : handlers) handler(args...);
    }

  private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace host
