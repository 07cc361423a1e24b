#include "host/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "host/scene_object.h"
#include "host/ui/font.h"
#include "host/ui/rect_transform.h"

namespace host {

const TextBlock& Text::Layout() const {
    const Rect box = gameObject() ? PlacementOf(*gameObject()).local : Rect{};
    Inputs inputs{text,
                  fontSize,
                  resizeTextMinSize,
                  static_cast<int>(std::lround(box.width)),
                  static_cast<int>(std::lround(box.height)),
                  resizeTextForBestFit};
    // Asked every drawn frame: worked out again only when something it depends on has changed.
    if (laidOutFrom_ == inputs) return laidOut_;
    Font* font = Font::Labels();
    if (!font) {
        laidOut_ = TextBlock{};
        laidOut_.fontSize = fontSize;
        for (size_t at = 0; at <= text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            laidOut_.lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
    } else if (resizeTextForBestFit) {
        laidOut_ = FitText(*font, text, fontSize, resizeTextMinSize, inputs.width, inputs.height);
    } else {
        laidOut_ = WrapText(*font, text, fontSize, inputs.width);
        laidOut_.fits = laidOut_.fits && laidOut_.height <= inputs.height;
    }
    laidOutFrom_ = std::move(inputs);
    return laidOut_;
}

}  // namespace host
