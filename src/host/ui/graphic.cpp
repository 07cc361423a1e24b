/*
 * Decides what a label shows and at which size. Layout gathers the displayed text, the size to try
 * and the rectangle, and runs the fitting or wrapping only when these differ from the last set.
 * The result is cached in mutable members, so a returned reference shows the new block after a
 * later layout.
 */
#include "host/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "host/scene_object.h"
#include "host/translation.h"
#include "host/ui/canvas.h"
#include "host/ui/font.h"
#include "host/ui/rect_transform.h"

namespace host {

std::string Text::DisplayedText() const { return autoTranslate ? Translation::Translate(text) : text; }

int Text::GrownSize() const {
    const int scaled = static_cast<int>(std::lround(static_cast<float>(fontSize) * sizeScale));
    const Canvas* canvas = gameObject() ? Canvas::RootOf(*gameObject()) : nullptr;
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1;
    if (pixelsPerUnit <= 0) return scaled;
    // At 0.5 pixels per unit, 12 pixels take 24 units, so a size of 14 becomes 24.
    return std::max(scaled, static_cast<int>(std::ceil(static_cast<float>(kSmallestPixels) / pixelsPerUnit)));
}

const TextBlock& Text::Layout() const {
    const Rect box = gameObject() ? PlacementOf(*gameObject()).local : Rect{};
    const int grown = GrownSize();
    Inputs inputs{DisplayedText(),
                  grown,
                  resizeTextMinSize,
                  static_cast<int>(std::lround(box.width)),
                  static_cast<int>(std::lround(box.height)),
                  resizeTextForBestFit};
    // Asked every drawn frame: worked out again only when something it depends on has changed.
    if (laidOutFrom_ == inputs) return laidOut_;
    Font* font = Font::Labels();
    if (!font) {
        laidOut_ = UnmeasuredText(inputs.text, fontSize);
    } else if (resizeTextForBestFit || grown > fontSize) {
        // Without best fit the lower bound is the authored size, so growing never ends below it.
        laidOut_ = FitText(*font, inputs.text, grown, resizeTextForBestFit ? resizeTextMinSize : fontSize,
                           inputs.width, inputs.height);
    } else {
        laidOut_ = WrapText(*font, inputs.text, fontSize, inputs.width);
        // WrapText is given only the width, so the height is checked here.
        laidOut_.fits = laidOut_.fits && laidOut_.height <= inputs.height;
    }
    laidOutFrom_ = std::move(inputs);
    return laidOut_;
}

}  // namespace host
