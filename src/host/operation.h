#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/object.h"
#include "host/ref.h"

namespace host {

class SceneObject;

// The argument of a bindable operation. The index is the argument's kind: 0 (no argument), bool,
// int, float, string, a list of floats, a list of ints, a scene object.
using OpValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<float>,
                             std::vector<int>, Ref<SceneObject>>;

template <typename A>
concept OpArgument = std::same_as<A, bool> || std::same_as<A, int> || std::same_as<A, float> ||
    std::same_as<A, std::string> || std::same_as<A, std::vector<float>> ||
    std::same_as<A, std::vector<int>> || std::same_as<A, Ref<SceneObject>>;

// The index of T among the variant's alternatives, found without making one (a string is not a
// constant everywhere).
template <typename T, typename... Alternatives>
constexpr size_t IndexOf(std::type_identity<std::variant<Alternatives...>>) {
    size_t index = 0;
    const bool found = ((std::same_as<T, Alternatives> || (++index, false)) || ...);
    return found ? index : sizeof...(Alternatives);
}

// The kind of argument an operation takes, as an OpValue index.
template <typename A>
constexpr size_t OpArgKind() {
    if constexpr (std::same_as<A, void>) {
        return 0;
    } else {
        static_assert(
            OpArgument<A>,
            "an operation takes no argument, or a bool, int, float, string, list of floats or ints, or "
            "a scene object");
        return IndexOf<A>(std::type_identity<OpValue>{});
    }
}

// "a float", as the log lines word a kind.
std::string_view OpArgKindName(size_t kind);

// A member function of a registered type that scenes and SendMessage call by name.
struct Operation {
    size_t argKind = 0;
    // The value has the operation's kind. A target of another type is left alone.
    std::function<void(Object&, const OpValue&)> call;

    // From `void (C::*)()` or `void (C::*)(A)`, A one of the OpArgument types or a const
    // reference to one.
    template <typename C>
    static Operation From(void (C::*method)()) {
        static_assert(std::derived_from<C, Object>, "operations belong to engine objects");
        return {0, [method](Object& target, const OpValue&) {
                    if (auto* typed = dynamic_cast<C*>(&target)) (typed->*method)();
                }};
    }
    template <typename C, typename A>
    static Operation From(void (C::*method)(A)) {
        static_assert(std::derived_from<C, Object>, "operations belong to engine objects");
        using Arg = std::remove_cvref_t<A>;
        return {OpArgKind<Arg>(), [method](Object& target, const OpValue& value) {
                    if (auto* typed = dynamic_cast<C*>(&target)) (typed->*method)(std::get<Arg>(value));
                }};
    }
};

}  // namespace host
