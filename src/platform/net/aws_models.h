#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/net/serializable_dictionay.h"

namespace Corvane::Net {

using HeaderDictionary = SerializableDictionay<std::string, std::string>;
using ResponseHeaders = std::map<std::string, std::string>;

// One call to the platform's web API, as a caller builds it and as the offline cache stores it.
struct AWSRequestModel {
    std::string apiUrl;
    std::string apiParameters;
    HeaderDictionary apiHeader;
    std::string apiPayload;
    std::string apiMethod;
    bool isCached = false;
    std::string apiHeaderShadow;
    std::string shadowHash;
    std::string basicGETOverrideURL;

    AWSRequestModel() = default;
    // Copies the headers, so the caller's dictionary and the record's never share changes.
    AWSRequestModel(std::string apiUrl, std::string apiParameters, const HeaderDictionary* headers,
                    std::string apiPayload, std::string apiMethod, bool isCached,
                    std::string basicGETOverrideURL);

    template <class V>
    void Fields(V& v) {
        v("apiUrl", apiUrl);
        v("apiParameters", apiParameters);
        v("apiHeader", apiHeader);
        v("apiPayload", apiPayload);
        v("apiMethod", apiMethod);
        v("isCached", isCached);
        v("apiHeaderShadow", apiHeaderShadow);
        v("shadowHash", shadowHash);
        v("basicGETOverrideURL", basicGETOverrideURL);
    }
    void OnBeforeSerialize();
    // The headers come from the shadow text, which supersedes "apiHeader".
    void OnAfterDeserialize();
};

// How one call ended.
struct AWSResponseModel {
    bool isTimeout = false;
    std::string apiHash;
    std::optional<ResponseHeaders> apiHeader;
    std::string apiResponse;
    bool isCached = false;

    AWSResponseModel(bool isTimeout, std::string apiHash, std::optional<ResponseHeaders> apiHeader,
                     std::string apiResponse, bool isCached);

    int GetStatusCode() const;
};

// The first run of three digits in the "STATUS" header's value; -1 without headers, without that
// header or without such a run.
int GetStatusCode(const std::optional<ResponseHeaders>& headers);

}  // namespace Corvane::Net
