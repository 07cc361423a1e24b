/*
 * Builds whole pages, form inputs and paragraphs as strings. Text arguments go through Escape on
 * their way in, while the body of Page is taken as finished HTML. Callers can therefore join the
 * results of Field and Paragraph and pass them on as they are, but must escape any other text they
 * put in the body.
 */
#include "platform_server/html.h"

namespace platform_server::html {

namespace {

// Page writes this into the head of its result, so the look needs no request for a stylesheet. It
// goes in unescaped and must not contain a closing style tag.
constexpr const char* kStyle =
    "body{font-family:sans-serif;background:#f5f6fa;color:#2f3542;margin:0}"
    "main{max-width:34rem;margin:0 auto;padding:1.5rem}"
    "h1{font-size:1.6rem}h2{font-size:1.2rem;margin-top:1.5rem}"
    "label{display:block;margin:.8rem 0 .2rem}"
    "input{width:100%;box-sizing:border-box;padding:.5rem;border:2px solid #2f3542;border-radius:.5rem}"
    "button{margin-top:1rem;padding:.6rem 1.2rem;border:2px solid #2f3542;border-radius:.5rem;"
    "background:#74b9ff;font-weight:bold}"
    ".error{color:#c0392b;font-weight:bold}.note{color:#57606f}"
    "ul{padding-left:1.2rem}li{margin:.3rem 0}.earned{font-weight:bold}.locked{color:#a4b0be}"
    "img{width:3rem;height:3rem;vertical-align:middle;margin-right:.5rem}"
    ".tag{text-transform:uppercase;letter-spacing:.08em;font-size:.8rem;color:#57606f;margin:0 0 .4rem}"
    "img.hero{display:block;width:100%;height:auto;margin:0;border-radius:1rem}"
    ".lead{font-size:1.15rem;line-height:1.5}"
    ".cta{display:block;margin:1.2rem 0;padding:.9rem;border-radius:.8rem;background:#e76f51;color:#fff;"
    "text-align:center;font-weight:bold;font-size:1.1rem;text-decoration:none}";

}  // namespace

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands it writes are not escaped again: a<b becomes
    // a&lt;b, not a&amp;lt;b. Bytes of multi-byte UTF-8 characters match no case and pass
    // unchanged.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Page(std::string_view title, const std::string& body, std::string_view lang) {
    return "<!DOCTYPE html>\n<html lang=\"" + Escape(lang) +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           Escape(title) + " - Quorbit</title><style>" + kStyle + "</style></head>\n<body><main><h1>" +
           Escape(title) + "</h1>\n" + body + "\n</main></body></html>\n";
}

std::string Field(std::string_view label, std::string_view name, std::string_view type,
                  std::string_view value) {
    // The escaped name serves as id, for and name alike, which ties the label to its input; two
    // fields of one name on a page would share an id.
    const std::string id = Escape(name);
    std::string field = "<label for=\"" + id + "\">" + Escape(label) + "</label><input id=\"" + id +
                        "\" name=\"" + id + "\" type=\"" + Escape(type) + "\"";
    if (type != "password" && !value.empty()) field += " value=\"" + Escape(value) + "\"";
    return field + " required>\n";
}

std::string Paragraph(std::string_view text, std::string_view cssClass) {
    // An empty class gives a bare paragraph instead of an empty attribute.
    const std::string open = cssClass.empty() ? "<p>" : "<p class=\"" + Escape(cssClass) + "\">";
    return open + Escape(text) + "</p>\n";
}

}  // namespace platform_server::html
