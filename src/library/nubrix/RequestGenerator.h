#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/net/Http.h"

namespace velkaro {

/// One backend call.
struct RequestData {
    /// The signing key.
    std::string privateKey;
    /// The game identifier.
    std::string publicKey;
    std::string action;
    std::string controller;
    JsonBox params;
    /// Form fields beside the signed body.
    HttpFields outParams;
    /// Empty without a session.
    std::string authToken;
};

/// Turns a call into a request. The transport adds the address and the time-out.
class RequestGenerator {
public:
    virtual HttpRequest generateRequest(const RequestData& data) const = 0;

protected:
    ~RequestGenerator() = default;
};

/// A POST of the form that a subclass supplies.
class BaseRequestGenerator : public Object, public RequestGenerator {
public:
    virtual HttpFields generateUrlVariables(const RequestData& data) const;
    HttpRequest generateRequest(const RequestData& data) const override;

protected:
    virtual const char* contentType() const { return "text/plain;charset=UTF-8"; }
};

/// The backend's wire format: "data" is the call as base64 JSON, and "hash" signs its controller, action and token.
class RequestGeneratorSha256 : public BaseRequestGenerator {
public:
    HttpFields generateUrlVariables(const RequestData& data) const override;

protected:
    const char* contentType() const override { return "application/x-www-form-urlencoded"; }
};

} // namespace velkaro
