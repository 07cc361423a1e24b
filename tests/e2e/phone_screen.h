#pragma once

#include "host/device/screen.h"

// A phone in landscape, 844x390 CSS pixels at a pixel ratio of 3, as the front ends report it:
// the 16:9 screen letterboxed in the page, 2080x1170 of its 2532x1170 pixels.
namespace e2etest {

constexpr int kPhoneWidth = 2080;
constexpr int kPhoneHeight = 1170;
constexpr float kPhoneDpi = 288;
constexpr float kCssPixelsPerInch = 96;

inline void UsePhoneScreen() {
    host::Screen::SetResolution(kPhoneWidth, kPhoneHeight);
    host::Screen::SetDpi(kPhoneDpi);
}

}  // namespace e2etest
