#include "platform/net/request_cache.h"

#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/serializer.h"

namespace Corvane::Net {

namespace {

const char* const kUnreadable = "AWSWrapper: dropped a cache line that is not a request, line ";
const char* const kFull = "AWSWrapper: request cache full, dropped oldest entries: ";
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

std::optional<AWSRequestModel> ReadLine(const std::string& line) {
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
    host::Files::WriteAll(path_, JoinLines(lines) + line);
}

std::optional<AWSRequestModel> RequestCache::Take() const {
    std::vector<std::string> lines = SplitLines(host::Files::ReadAll(path_).value_or(""));
    std::optional<AWSRequestModel> request;
    size_t taken = 0;
    for (; taken < lines.size() && !request; ++taken) {
        if (lines[taken].empty()) continue;
        request = ReadLine(lines[taken]);
        if (!request) host::Log::Warning(kUnreadable + std::to_string(taken + 1));
    }
    if (!request) {
        host::Files::WriteAll(path_, "");
        return std::nullopt;
    }
    // Every line but the ones taken or dropped above, empty ones included.
    std::vector<std::string> rest;
    for (size_t i = 0; i < lines.size(); ++i)
        if (i >= taken || lines[i].empty()) rest.push_back(lines[i]);
    host::Files::WriteAll(path_, JoinLines(rest));
    return request;
}

}  // namespace Corvane::Net
