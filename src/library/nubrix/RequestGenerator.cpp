/*
 * Packs a call into a signed form: the JSON body goes in as base64, and beside it a keyed hash
 * lets the backend check who sent it.
 */
#include "library/nubrix/RequestGenerator.h"

#include "library/utils/Encode.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* DATA_FIELD = "data";
constexpr const char* HASH_FIELD = "hash";

} // namespace

HttpFields BaseRequestGenerator::generateUrlVariables(const RequestData&) const {
    return {};
}

HttpRequest BaseRequestGenerator::generateRequest(const RequestData& data) const {
    return {.form = generateUrlVariables(data), .headers = {{"Content-Type", contentType()}}};
}

HttpFields RequestGeneratorSha256::generateUrlVariables(const RequestData& data) const {
    Json call = {{"controller", data.controller}, {"action", data.action}};
    // Without a session the member is left out, not sent empty.
    if (!data.authToken.empty())
        call["accessToken"] = data.authToken;
    call["params"] = *data.params;

    HttpFields form = data.outParams;
    // Extra fields with the reserved names are dropped, so the form carries each name once.
    std::erase_if(form, [](const auto& field) { return field.first == DATA_FIELD || field.first == HASH_FIELD; });
    form.emplace_back(DATA_FIELD, Encode::base64FromString(json::write(call)));
    // Joined without separators, in this order; an empty token adds nothing.
    form.emplace_back(HASH_FIELD,
                      crypto::hmacSha256Hex(data.privateKey, data.controller + data.action + data.authToken));
    return form;
}

} // namespace velkaro
