#pragma once

#include <string>
#include <string_view>

namespace platform_server::html {

// Text made safe to stand in HTML, in an element or in a quoted attribute.
std::string Escape(std::string_view text);

// A whole page in the platform's plain look: `title` (text) heads it, `body` (HTML) follows; `lang`
// is the language tag it is written in.
std::string Page(std::string_view title, const std::string& body, std::string_view lang = "en");

// A labelled input; `value` is text. Passwords are never given a value.
std::string Field(std::string_view label, std::string_view name, std::string_view type,
                  std::string_view value = "");

// A paragraph of text in the given class ("error", "note" or "").
std::string Paragraph(std::string_view text, std::string_view cssClass = "");

}  // namespace platform_server::html
