#include "host/ui/graphic.h"

#include <cmath>

#include "host/scene_object.h"
#include "host/translation.h"
#include "host/ui/font.h"
#include "host/ui/rect_transform.h"

namespace host {

std::string Text::DisplayedText() const { return autoTranslate ? Translation::Translate(text) : text; }

const TextBlock& Text::Layout() const {
    const Rect box = gameObject() ? PlacementOf(*gameObject()).local : Rect{};
    const int grown = static_cast<int>(std::lround(static_cast<float>(fontSize) * sizeScale));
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
        laidOut_ = FitText(*font, inputs.text, grown, resizeTextForBestFit ? resizeTextMinSize : fontSize,
                           inputs.width, inputs.height);
    } else {
        laidOut_ = WrapText(*font, inputs.text, fontSize, inputs.width);
        laidOut_.fits = laidOut_.fits && laidOut_.height <= inputs.height;
    }
    laidOutFrom_ = std::move(inputs);
    return laidOut_;
}

}  // namespace host
