#include "platform/net/redact.h"

#include <cctype>
#include <optional>

namespace Corvane::Net::Redact {

namespace {

constexpr std::string_view kSecretMembers[] = {"password", "accessToken", "refreshToken"};

struct Span {
    size_t begin;  // first character inside the quotes
    size_t end;    // the closing quote
};

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The string value of the member whose quoted name ends just before `at`, if it has one.
std::optional<Span> ValueAfterName(std::string_view text, size_t at) {
    at = SkipSpace(text, at);
    if (at >= text.size() || text[at] != ':') return std::nullopt;
    at = SkipSpace(text, at + 1);
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    size_t end = at + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return Span{at + 1, std::min(end, text.size())};
}

// Every secret value in `text`, in order.
template <typename F>
void ForEachValue(std::string_view text, F&& visit) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '"') continue;
        for (std::string_view member : kSecretMembers) {
            if (text.substr(at + 1, member.size()) != member ||
                text.substr(at + 1 + member.size(), 1) != "\"")
                continue;
            if (auto value = ValueAfterName(text, at + member.size() + 2)) {
                visit(*value);
                at = value->end;
            }
            break;
        }
    }
}

}  // namespace

std::string Members(std::string_view text) {
    std::string out;
    size_t copied = 0;
    ForEachValue(text, [&](Span value) {
        out.append(text.substr(copied, value.begin - copied));
        copied = value.end;
    });
    out.append(text.substr(copied));
    return out;
}

bool HasMember(std::string_view text) {
    bool found = false;
    ForEachValue(text, [&](Span value) { found = found || value.end > value.begin; });
    return found;
}

std::string Url(std::string_view text) {
    static constexpr std::string_view kKey = "ludorToken=";
    std::string out(text);
    for (size_t at = out.find(kKey); at != std::string::npos; at = out.find(kKey, at + kKey.size())) {
        if (at > 0 && out[at - 1] != '?' && out[at - 1] != '&') continue;
        const size_t begin = at + kKey.size();
        // An address in a line ends at a quote, a space or a bracket.
        const size_t end = out.find_first_of("&#\"' \t\r\n]", begin);
        out.erase(begin, (end == std::string::npos ? out.size() : end) - begin);
    }
    return out;
}

}  // namespace Corvane::Net::Redact
