#include "platform/net/request_cache.h"

#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/serializer.h"

namespace Corvane::Net {

namespace {

const char* const kUnreadable = "AWSWrapper: dropped a cache line that is not a request, line ";
const char* const kFull = "AWSWrapper: request cache full, dropped oldest entries: ";
const char* const kNotWritten = "AWSWrapper: request cache not written: ";
const char* const kTooLarge = "AWSWrapper: request too large for the cache, not cached: ";

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    lines.push_back(text.substr(begin));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The replay rewrites the file once per entry, inside a frame, so it does not wait for the disk.
// After a power cut an entry may come back and be sent twice; none is lost.
void Rewrite(const std::string& path, const std::string& text) {
    if (!host::Files::Replace(path, text)) host::Log::Error(kNotWritten + path);
}

std::optional<AWSRequestModel> ReadLine(std::string_view line) {
    std::optional<host::Json> node = host::ParseJson(line);
    if (!node || !host::Member(*node, "apiUrl").is_string()) return std::nullopt;
    const std::string shadow = host::MemberOr(*node, "apiHeaderShadow", "");
    if (!shadow.empty() && !host::FromJson<HeaderDictionary>(shadow)) return std::nullopt;
    AWSRequestModel request;
    if (!host::FromJsonValueOverwrite(*node, request)) return std::nullopt;
    return request;
}

}  // namespace

void RequestCache::EnsureExists() const {
    if (!host::Files::Exists(path_)) host::Files::Create(path_);
}

void RequestCache::Append(AWSRequestModel request, std::string_view keyHeader) const {
    request.apiHeader.Remove(std::string(keyHeader));
    const std::string line = host::ToJson(request) + "\n";
    if (line.size() > kMaxBytes) {
        host::Log::Warning(kTooLarge + request.shadowHash);
        return;
    }
    std::string text = host::Files::ReadAll(path_).value_or("");
    size_t entries = 0;
    for (const std::string& kept : SplitLines(text)) entries += kept.empty() ? 0 : 1;
    if (entries < kMaxLines && text.size() + line.size() <= kMaxBytes) {
        host::Files::Append(path_, line);
        return;
    }
    std::vector<std::string> lines = SplitLines(text);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    size_t dropped = 0, bytes = text.size();
    auto oldest = lines.begin();
    for (; oldest != lines.end() && (entries >= kMaxLines || bytes + line.size() > kMaxBytes); ++oldest) {
        bytes -= oldest->size() + 1;
        if (!oldest->empty()) --entries, ++dropped;
    }
    lines.erase(lines.begin(), oldest);
    host::Log::Warning(kFull + std::to_string(dropped));
    Rewrite(path_, JoinLines(lines) + line);
}

// One pass over the text: the lines up to the one taken are copied unless dropped, the rest of
// the file is copied whole. As if split at every line feed and joined with one after each line.
std::optional<AWSRequestModel> RequestCache::Take() const {
    const std::string text = host::Files::ReadAll(path_).value_or("");
    std::string rest;
    std::optional<AWSRequestModel> request;
    size_t begin = 0;
    for (int number = 1; !request && begin <= text.size(); ++number) {
        size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view line(text.data() + begin, end - begin);
        begin = end + 1;
        if (line.empty())
            rest += '\n';
        else if (!(request = ReadLine(line)))
            host::Log::Warning(kUnreadable + std::to_string(number));
    }
    if (!request) {
        Rewrite(path_, "");
        return std::nullopt;
    }
    if (begin <= text.size()) rest.append(text, begin).push_back('\n');
    Rewrite(path_, rest);
    return request;
}

}  // namespace Corvane::Net
