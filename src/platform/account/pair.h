#pragma once

#include <utility>

namespace Corvane::Quorbit {

// A name and a value; data events take their members as a list of these.
template <typename T1, typename T2 = T1>
struct Pair {
    T1 One;
    T2 Two;

    Pair(T1 one, T2 two) : One(std::move(one)), Two(std::move(two)) {}

    template <class V>
    void Fields(V& v) {
        v("One", One);
        v("Two", Two);
    }
};

}  // namespace Corvane::Quorbit
