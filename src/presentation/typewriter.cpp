/*
 * Keeps a count of visible code points and redraws the label with that much of the line.
 */
#include "presentation/typewriter.h"

#include <cmath>

#include "host/utf8.h"

void Typewriter::Begin(const host::Ref<host::Text>& label, std::string line, int charactersPerSecond) {
    label_ = label;
    line_ = std::move(line);
    length_ = host::utf8::Length(line_);
    pace_ = static_cast<float>(charactersPerSecond);
    owed_ = 0;
    shown_ = pace_ > 0 ? 0 : length_;
    Show();
}

void Typewriter::Advance(float seconds) {
    if (!Typing()) return;
    // At 30 characters a second, a frame of 0.05 s adds 1.5: one character shows and 0.5 is
    // carried over.
    owed_ += pace_ * seconds;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    shown_ = std::min(length_, shown_ + static_cast<size_t>(whole));
    Show();
}

void Typewriter::Finish() {
    if (!Typing()) return;
    shown_ = length_;
    Show();
}

void Typewriter::Show() {
    // The count becomes a byte offset, so a multi-byte letter such as "ñ" is not cut in half.
    if (label_) label_->SetText(line_.substr(0, host::utf8::OffsetOf(line_, shown_)));
}
