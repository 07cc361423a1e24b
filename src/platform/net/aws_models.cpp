/*
 * Builds and converts the records of a web API call. For storage, the request's headers are also
 * written as JSON text into apiHeaderShadow and rebuilt from it on loading; for a response, the
 * status code is picked out of the text of the status header.
 */
#include "platform/net/aws_models.h"

#include <cctype>

#include "host/serializer.h"

namespace Corvane::Net {

AWSRequestModel::AWSRequestModel(std::string apiUrl, std::string apiParameters,
                                 const HeaderDictionary* headers, std::string apiPayload,
                                 std::string apiMethod, bool isCached, std::string basicGETOverrideURL)
    : apiUrl(std::move(apiUrl)),
      apiParameters(std::move(apiParameters)),
      apiHeader(headers ? HeaderDictionary(headers->dict) : HeaderDictionary()),
      apiPayload(std::move(apiPayload)),
      apiMethod(std::move(apiMethod)),
      isCached(isCached),
      basicGETOverrideURL(std::move(basicGETOverrideURL)) {}

void AWSRequestModel::OnBeforeSerialize() { apiHeaderShadow = host::ToJson(apiHeader); }

void AWSRequestModel::OnAfterDeserialize() {
    HeaderDictionary shadow;
    // A shadow text that cannot be read yields no headers, not a partly filled set.
    if (!host::FromJsonOverwrite(apiHeaderShadow, shadow)) shadow = HeaderDictionary();
    apiHeader = std::move(shadow);
}

AWSResponseModel::AWSResponseModel(bool isTimeout, std::string apiHash,
                                   std::optional<ResponseHeaders> apiHeader, std::string apiResponse,
                                   bool isCached)
    : isTimeout(isTimeout),
      apiHash(std::move(apiHash)),
      apiHeader(std::move(apiHeader)),
      apiResponse(std::move(apiResponse)) {
    (void)isCached;  // a delivered response is never a cached one
}

// The Net:: qualifier is needed: inside the class the plain name finds this member, not the free
// function.
int AWSResponseModel::GetStatusCode() const { return Net::GetStatusCode(apiHeader); }

int GetStatusCode(const std::optional<ResponseHeaders>& headers) {
    if (!headers) return -1;
    auto status = headers->find("STATUS");
    if (status == headers->end()) return -1;
    const std::string& line = status->second;
    int run = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // In "HTTP/1.1 200 OK" the lone 1s give runs of one, which the dot and the space reset;
        // the third digit of 200 is at index 11, so substr(9, 3) is taken.
        run = std::isdigit(static_cast<unsigned char>(line[i])) ? run + 1 : 0;
        if (run == 3) return std::stoi(line.substr(i - 2, 3));
    }
    return -1;
}

}  // namespace Corvane::Net
