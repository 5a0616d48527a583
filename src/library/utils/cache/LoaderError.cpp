/*
 * Builds the error record of a failed load and turns it into the text and severity that analytics
 * reads. The event carries the whole record as its data, and its methods derive their answers from
 * that.
 */
#include "library/utils/cache/LoaderError.h"

#include "library/utils/ErrorSeverity.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Xml.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

constexpr int STATUS_FORBIDDEN = 403;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int PARSE_ERROR_ID = 1;

// A missing child gives an empty text, so a refusal without a "Code" leaves the type empty.
std::string childText(const XmlElement& element, std::string_view name) {
    const XmlElement* child = element.child(name);
    return child ? child->text : "";
}

} // namespace

LoaderError LoaderError::failedParse(std::string url, int status, std::string_view body) {
    LoaderError error{.type = "SyntaxError",
                      .errorID = PARSE_ERROR_ID,
                      .text = "The document is not valid JSON",
                      .HTTPStatus = status,
                      .url = std::move(url),
                      .guilty = GUILTY_SERVER};
    // The parse text stays at the end: a 404 reads "Page not found / The document is not valid
    // JSON". A 403 takes type and message from an XML root named "Error"; any other body keeps
    // "SyntaxError". The errorID is the same in all cases.
    if (status == STATUS_NOT_FOUND) {
        error.type = "notFound";
        error.text = "Page not found / " + error.text;
    } else if (status == STATUS_FORBIDDEN) {
        if (const auto refusal = XmlElement::parse(body); refusal && refusal->name == "Error") {
            error.type = childText(*refusal, "Code");
            error.text = childText(*refusal, "Message") + " / " + error.text;
        }
    }
    return error;
}

const char* LoaderError::blameByNetwork() {
    return runtime().device().isNetworkAvailable ? GUILTY_SERVER : GUILTY_USER;
}

std::string StatsLoaderErrorEvent::errorMessage() const {
    const auto error = data().as<LoaderError>();
    return fmt::format("Error type: {}, ErrorID: {}, URL: {}, HTTPStatus: {}, Guilty: {}, message: {}", error.type,
                       error.errorID, error.url, error.HTTPStatus, error.guilty, error.text);
}

std::string StatsLoaderErrorEvent::severity() const {
    // Only the server's guilt is a warning; "user" and "unknown" are both informational.
    return data().as<LoaderError>().guilty == LoaderError::GUILTY_SERVER ? ErrorSeverity::GAErrorSeverityWarning
                                                                         : ErrorSeverity::GAErrorSeverityInfo;
}

} // namespace velkaro
