/*
 * Draws repeatable numbers from a Mersenne Twister engine and unrepeatable bytes from the system.
 * The Random functions forward to one shared Rng, so each draw through them advances the same
 * sequence. System bytes seed an Rng built without a seed and fill NewUuid directly, so InitState
 * has no effect on UUIDs.
 */
#include "host/random.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "host/log.h"

namespace host {

namespace {

// getentropy(3) reads the kernel's getrandom(2) on Linux and the browser's crypto.getRandomValues
// in WebAssembly, at most 256 bytes a call.
void SystemRandomBytes(unsigned char* bytes, size_t count) {
    constexpr size_t kMostPerCall = 256;
    size_t filled = 0;
    while (filled < count) {
        // A count of 600 goes out as 256, 256 and 88; after a failed call the fallback writes only
        // what is still unfilled.
        const size_t chunk = std::min(count - filled, kMostPerCall);
        if (::getentropy(bytes + filled, chunk) != 0) break;
        filled += chunk;
    }
    if (filled == count) return;
    Log::Warning(std::string("getentropy failed, using std::random_device (") + std::strerror(errno) + ")");
    std::random_device device;
    for (; filled < count; ++filled) bytes[filled] = static_cast<unsigned char>(device());
}

std::uint32_t SystemSeed() {
    std::uint32_t seed = 0;
    SystemRandomBytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
    return seed;
}

}  // namespace

Rng::Rng() : engine_(SystemSeed()) {}

Rng::Rng(std::uint32_t seed) : engine_(seed) {}

void Rng::Seed(std::uint32_t seed) { engine_.seed(seed); }

int Rng::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before the engine is touched, so it uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Rng::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // Rounding can carry the sum a hair past the top.
    return std::min(maxInclusive, minInclusive + (maxInclusive - minInclusive) * Value());
}

// Dividing by the engine's largest output makes 1 reachable; double holds every 32-bit draw
// exactly, which float cannot.
float Rng::Value() { return static_cast<float>(engine_() / static_cast<double>(std::mt19937::max())); }

void Random::InitState(std::uint32_t seed) { Shared().Seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().Range(minInclusive, maxInclusive);
}

float Random::Value() { return Shared().Value(); }

Rng& Random::Shared() {
    static Rng shared;
    return shared;
}

std::string NewUuid() {
    std::array<unsigned char, 16> bytes;
    SystemRandomBytes(bytes.data(), bytes.size());
    // The masks keep the low random bits: 0xff becomes 0x4f here and 0xbf in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace host
