/*
 * Builds call results; one without data gets an empty object, so `payload()` yields null.
 */
#include "library/nubrix/Response.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Response::Response(bool succeeded, std::string code) : Response(succeeded, std::move(code), Json::object()) {}

Response::Response(bool succeeded, std::string code, const Json& data)
    : rawData(data), errorCode(std::move(code)), success(succeeded) {}

// Carries code "10" and keeps the default failure, `ServerFailed`.
Response Response::unreadable() {
    Response response(false, ErrorCode::INVALID_JSON);
    response.errorMessage = "Invalid JSON";
    return response;
}

} // namespace velkaro
