#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace host {

// A seedable generator; the same seed gives the same sequence of draws.
class Rng {
  public:
    // Seeded from the system's entropy.
    Rng();
    explicit Rng(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive]; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    float Value();

  private:
    std::mt19937 engine_;
};

// The shared generator that game code draws from.
class Random {
  public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Rng& Shared();
};

// A random version-4 UUID: 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12.
std::string NewUuid();

}  // namespace host
