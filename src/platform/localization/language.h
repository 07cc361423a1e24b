#pragma once

namespace Corvane::Quorbit {

// The overlay's languages; the value is also the index of a text in a localization entry.
enum class Language { ENGLISH = 0, SPANISH = 1 };

}  // namespace Corvane::Quorbit
