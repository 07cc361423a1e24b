/*
 * Measures text with FreeType in whole pixels. Open yields a Font that owns its library and face,
 * and Width and LineSkip first bring that face to the wanted size through SetSize. The labels
 * share one Font held in static state. Measuring changes the face, so calls on one Font must not
 * overlap.
 */
#include "host/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "host/log.h"
#include "host/utf8.h"

namespace host {

namespace {

// FreeType's 26.6 fixed point, rounded up to whole pixels.
int CeilPixels(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

struct LabelFont {
    std::string file = Font::kDefaultFile;
    std::unique_ptr<Font> font;
    bool tried = false;
};

LabelFont& LabelState() {
    static LabelFont labels;
    return labels;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;
    // The face goes before the library it belongs to. The null checks cover an Open that failed
    // halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) return nullptr;
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) return nullptr;
    // Faces with only fixed bitmap sizes are refused, since SetSize asks for any whole size.
    if (!FT_IS_SCALABLE(face->face)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font* Font::Labels() {
    LabelFont& labels = LabelState();
    if (!labels.tried) {
        // Set before opening, so a failure is remembered and not retried for each label.
        labels.tried = true;
        labels.font = Open(labels.file);
        // One line for the whole run: every label would say the same.
        if (!labels.font) Log::Error("Font unreadable, labels keep their sizes: " + labels.file);
    }
    return labels.font.get();
}

void Font::UseForLabels(std::string path) {
    LabelFont& labels = LabelState();
    // Naming the file already tried keeps its Font. Otherwise the old Font is destroyed, and
    // pointers obtained from Labels() no longer hold.
    if (labels.tried && labels.file == path) return;
    labels = LabelFont{std::move(path), nullptr, false};
}

bool Font::SetSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    if (face_->pixelSize == pixelSize) return true;
    // The size is in 1/64 units, so 14 becomes 896. Zero resolutions mean 72 dpi, where one point
    // is one pixel.
    if (FT_Set_Char_Size(face_->face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0) return false;
    face_->pixelSize = pixelSize;
    return true;
}

int Font::Width(std::string_view text, int pixelSize) {
    if (!SetSize(pixelSize)) return 0;
    FT_Face face = face_->face;
    FT_Pos width = 0;
    FT_UInt previous = 0;
    for (size_t at = 0; at < text.size();) {
        const FT_UInt glyph = FT_Get_Char_Index(face, utf8::Decode(text, at));
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern) == 0) width += kern.x;
        }
        // Glyph 0 stands for a missing character: its advance counts, but it takes no kerning on
        // either side.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
        previous = glyph;
    }
    // Rounded once for the whole line, so 897/64 gives 15 pixels and 896/64 gives 14.
    return CeilPixels(width);
}

int Font::LineSkip(int pixelSize) {
    if (!SetSize(pixelSize)) return 0;
    return CeilPixels(FT_MulFix(face_->face->height, face_->face->size->metrics.y_scale));
}

}  // namespace host
