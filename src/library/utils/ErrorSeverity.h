#pragma once

namespace velkaro {

/// How grave a failed call or download is, in the words of the analytics service.
struct ErrorSeverity {
    static constexpr const char* GAErrorSeverityInfo = "GAErrorSeverityInfo";
    static constexpr const char* GAErrorSeverityWarning = "GAErrorSeverityWarning";
    static constexpr const char* GAErrorSeverityError = "GAErrorSeverityError";
};

} // namespace velkaro
