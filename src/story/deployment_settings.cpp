/*
 * Looks up one text setting, reading and parsing the whole file on each call and caching nothing.
 * A missing file, bad JSON and a key without text each log their own error and give nothing, so
 * callers have a single case to handle.
 */
#include "story/deployment_settings.h"

#include "host/json.h"
#include "host/log.h"
#include "host/resources.h"

namespace {

const char* const kNoFile = "Deployment settings not found: ";
const char* const kBadFile = "Deployment settings are not valid JSON: ";
const char* const kNoKey = "Deployment setting missing: ";

}  // namespace

std::optional<std::string> DeploymentSettings::Get(std::string_view key) {
    const std::string path(kResourcePath);
    std::optional<std::string> text = host::Resources::LoadText(path);
    if (!text) {
        host::Log::Error(kNoFile + path);
        return std::nullopt;
    }
    std::string error;
    std::optional<host::Json> document = host::ParseJson(*text, &error);
    if (!document) {
        host::Log::Error(kBadFile + path + ": " + error);
        return std::nullopt;
    }
    std::optional<std::string> value = host::ValueAs<std::string>(host::Member(*document, key));
    if (!value) host::Log::Error(kNoKey + std::string(key));
    return value;
}
