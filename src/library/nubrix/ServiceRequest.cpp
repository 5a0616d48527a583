/*
 * Carries a backend call from signing to its single answer. `load` gathers the call, `makeRequest`
 * sends it, and `onTransferEnded` retries at the fallback address, reports success or passes on to
 * `fail`. A call that cannot start goes through `refuse` instead; both failure routes meet in
 * `answerFailure`. Fallback mode and the time of the latest attempt are shared by all calls in
 * flight, so one call's switch changes the address of later ones.
 */
#include "library/nubrix/ServiceRequest.h"

#include "library/nubrix/IConnectionChecker.h"
#include "library/nubrix/NubrixEvent.h"
#include "library/nubrix/RequestGenerator.h"
#include "library/utils/ErrorSeverity.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"

#include <map>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// The call could not start, or failed without saying why.
constexpr const char* CALL_FAILED = "1";
constexpr int NO_STATUS = -1;

// Consulted only for a failed reply with an empty body; otherwise the body decides the code.
const std::map<int, std::string> ERROR_CODE_BY_STATUS = {{503, ErrorCode::SERVER_UNAVAILABLE}, {401, "704"}};

bool isCompleted(const HttpResponse& reply) {
    return reply.outcome == HttpResponse::Outcome::Completed;
}

bool isWebAddress(std::string_view url) {
    const std::string lowered = text::lowerCased(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

std::string statisticsPath(const RequestData& data, std::string_view outcome) {
    return fmt::format("NUBRIX:{}:{}:{}", data.controller, data.action, outcome);
}

// Judges the raw reply, not the error code. Status 200 with a JSON object is a refusal, since
// `fail` sees one only when it holds an error; status 500 with the same body is `ServerFailed`.
CallFailure failureOf(const HttpResponse& reply) {
    if (!isCompleted(reply))
        return CallFailure::NoAnswer;
    if (reply.status == ServiceRequest::HTTP_STATUS_INSUFFICIENT_STORAGE)
        return CallFailure::NoRoom;
    const auto body = json::parse(reply.body);
    return reply.status == ServiceRequest::HTTP_STATUS_OK && body && body->is_object() ? CallFailure::Refused
                                                                                       : CallFailure::ServerFailed;
}

// A textual code is kept letter for letter, so "605.10" stays distinct from "605.1". With no
// usable code the result keeps "1", and with no description "Unknown Error".
Response failureFrom(const Json& error) {
    Response response(false, CALL_FAILED);
    if (const auto number = json::number(error, "code"))
        response.errorCode = toText(*number);
    else if (const auto code = json::text(error, "code"); code && !code->empty())
        response.errorCode = *code;
    if (const auto description = json::text(error, "desc"))
        response.errorMessage = *description;
    return response;
}

} // namespace

ServiceRequest::ServiceRequest(std::string publicKey, std::string privateKey, std::string apiURL,
                               std::string apiVersion, Weak<EventDispatcher> eventDispatcher)
    : _debug(runtime().device().isDebugger), _apiVersion(std::move(apiVersion)), _apiURL(std::move(apiURL)),
      _privateKey(std::move(privateKey)), _publicKey(std::move(publicKey)),
      _requestGenerator(make<RequestGeneratorSha256>()), _eventDispatcher(std::move(eventDispatcher)) {}

void ServiceRequest::load(const std::string& section, const std::string& action, ResponseCallback handler,
                          const Json& data, HttpFields outParams) {
    // Token, version and language are fixed here, so a retry repeats the same call even if a
    // setter has run meanwhile. "version" and "lang" replace members of those names in `data`.
    RequestData call{.privateKey = _privateKey,
                     .publicKey = _publicKey,
                     .action = action,
                     .controller = section,
                     .params = data,
                     .outParams = std::move(outParams),
                     .authToken = _authToken};
    (*call.params)["version"] = json::fromText(_version);
    (*call.params)["lang"] = json::fromText(_lang);
    makeRequest(call, handler);
}

// Read afresh for each attempt, which is how a retry reaches the fallback address. The base should
// not end in a slash, as one is added here.
std::string ServiceRequest::generateRequestURL() const {
    return fmt::format("{}/api/{}/{}/", _fallbackMode ? _fallbackApiURL : _apiURL, _publicKey, _apiVersion);
}

void ServiceRequest::log(std::string_view text) const {
    if (_debug)
        log::debug("{}", text);
}

// Turning an unreadable body such as "[1]" into an error object lets callers treat it like a
// failure the backend reported, with code "10".
Json ServiceRequest::parseData(std::string_view text) const {
    if (auto reply = json::parse(text); reply && reply->is_object())
        return std::move(*reply);
    const Response unreadable = Response::unreadable();
    return {{"error", {{"code", unreadable.errorCode}, {"desc", unreadable.errorMessage}}}};
}

void ServiceRequest::makeRequest(const RequestData& data, const ResponseCallback& handler) {
    // A retry restarts the clock, so the reported time leaves out the failed first attempt.
    _latestAttemptAt = runtime().uptime();
    dispatchEventWith(ON_LOADING);

    HttpRequest request = _requestGenerator->generateRequest(data);
    request.url = generateRequestURL();
    request.idleTimeout = IDLE_TIMEOUT;
    if (_connectionChecker && !_connectionChecker->hasInternetConnection())
        return refuse("[ServiceRequest.load] Not internet connection", ErrorCode::CONNECTION_ERROR, handler);
    if (!isWebAddress(request.url))
        return refuse("[ServiceRequest.Error] The address is neither http nor https", CALL_FAILED, handler);

    const auto onOpen = guard([this](int status) { log(fmt::format("[ServiceRequest.onHttpStatus] {}", status)); });
    // The reference keeps this object alive until the reply comes; call and handler are copied
    // because the caller's may be gone by then.
    const auto onFinish = [self = Ref(this), data, handler](const HttpResponse& reply) {
        self->onTransferEnded(data, reply, handler);
    };
    runtime().http().send(nullptr, request, {.onOpen = onOpen, .onFinish = onFinish});
}

void ServiceRequest::refuse(std::string_view reason, const char* code, const ResponseCallback& handler) {
    log(reason);
    dispatchEventWith(ON_LOADING_COMPLETE);
    Response response(false, code);
    // Compares the text, not the pointer. Any other refusal keeps the default, `ServerFailed`.
    if (code == std::string_view(ErrorCode::CONNECTION_ERROR))
        response.failure = CallFailure::NoAnswer;
    answerFailure(response, handler);
}

// The count and reason are set before the handler runs, so it can already read them, and a call it
// starts cannot be overwritten by this one.
void ServiceRequest::answerFailure(Response& response, const ResponseCallback& handler) {
    ++_failedCalls;
    _latestFailure = response.failure;
    handler(response);
}

void ServiceRequest::onTransferEnded(const RequestData& data, const HttpResponse& reply,
                                     const ResponseCallback& handler) {
    if (!isCompleted(reply)) {
        // Any HTTP status rules out a retry. A call that was still under way to the base address
        // when another switched the mode also fails here, without a second attempt.
        if (_fallbackMode || _fallbackApiURL.empty() || reply.status > 0)
            return fail(data, reply, handler);
        // Must be set before the retry: it selects the new address and stops a further failure
        // from looping.
        _fallbackMode = true;
        log("[ServiceRequest] Pasando a modo fallback");
        return makeRequest(data, handler);
    }

    dispatchEventWith(ON_LOADING_COMPLETE);
    const Json decoded = parseData(reply.body);
    // Status 200 alone is not success: a truthy "error" member also fails the call.
    if (reply.status != HTTP_STATUS_OK || json::isTruthy(json::member(decoded, "error")))
        return fail(data, reply, handler);
    log("[ServiceRequest.Complete]");
    reportCall(data, "OK");
    handler(Response(true, ErrorCode::UNKNOWN_ERROR, decoded));
}

void ServiceRequest::fail(const RequestData& data, const HttpResponse& reply, const ResponseCallback& handler) {
    dispatchEventWith(ON_LOADING_COMPLETE);
    Response response(false, CALL_FAILED);
    if (!reply.body.empty()) {
        const Json decoded = parseData(reply.body);
        // A body without an error, such as {"a":1} with status 500, keeps code "1" and sends no
        // error report.
        if (const Json& error = json::member(decoded, "error"); json::isTruthy(error)) {
            response = failureFrom(error);
            reportError(data, reply, response, ErrorSeverity::GAErrorSeverityInfo);
        }
    } else if (const auto known = ERROR_CODE_BY_STATUS.find(reply.status); known != ERROR_CODE_BY_STATUS.end()) {
        response.errorCode = known->second;
    } else {
        // Covers a lost connection as well as an empty reply with status 200: both give "911", but
        // the first is `NoAnswer` and the second `ServerFailed`.
        response.errorCode = ErrorCode::SERVER_UNAVAILABLE;
        reportError(data, reply, response, ErrorSeverity::GAErrorSeverityWarning);
    }
    response.failure = failureOf(reply);
    // Reported before the handler runs, since a call started there would reset the attempt time.
    reportCall(data, "ERROR:" + response.errorCode);
    answerFailure(response, handler);
}

void ServiceRequest::reportError(const RequestData& data, const HttpResponse& reply, const Response& response,
                                 const char* severity) {
    // The dispatcher is held weakly and may be gone before a late reply; the call is still
    // answered, just without statistics.
    if (!_eventDispatcher)
        return;
    const std::string message =
        fmt::format("Error type: {}, ErrorID: {}, URL: {}, HTTPStatus: {}, Guilty: Server, message: {}",
                    isCompleted(reply) ? "complete" : "ioError", response.errorCode, statisticsPath(data, "ERROR"),
                    reply.status > 0 ? reply.status : NO_STATUS, reply.body.empty() ? "" : response.errorMessage);
    _eventDispatcher->dispatchEventWith(NubrixServiceRequestEvent::SERVICE_REQUEST_ERROR_STATS, false,
                                        NubrixServiceRequestEvent::ErrorStats{message, severity});
}

void ServiceRequest::reportCall(const RequestData& data, std::string_view outcome) {
    if (!_eventDispatcher)
        return;
    // An attempt begun at 1000 and ended at 1250 reports 250, unless another call began in
    // between.
    const NubrixServiceRequestEvent::Stats stats{statisticsPath(data, outcome), runtime().uptime() - _latestAttemptAt};
    _eventDispatcher->dispatchEventWith(NubrixServiceRequestEvent::SERVICE_REQUEST_STATS, false, stats);
}

} // namespace velkaro
