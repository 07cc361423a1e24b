#pragma once

#include <utility>
#include <vector>

#include "host/random.h"

namespace Corvane::Quorbit::ListExtensions {

// In place, from the shared generator: exactly one draw per item (the last swaps the first item
// with itself).
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 0;) {
        const int k = host::Random::Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

// Takes the item at `from` out and inserts it at `to` of the shortened list; nothing unless both
// indices lie in the list.
template <class T>
void MoveItemIndex(std::vector<T>& list, int from, int to) {
    const int count = static_cast<int>(list.size());
    if (from < 0 || from >= count || to < 0 || to >= count) return;
    T item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

}  // namespace Corvane::Quorbit::ListExtensions

// The story game's copy.
namespace ListExtensions = Corvane::Quorbit::ListExtensions;
