#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

/// Each callback runs however the call ends.
class Achievements final : public BaseService {
public:
    explicit Achievements(Ref<ServiceRequest> serviceRequest);

    /// Gives the achievements; an empty list after a failure.
    void list(const Json& options, Callback<const Response&, const Json&> callback);
    /// Gives the achievements and their number; an empty object and 0 after a failure.
    void stream(const Json& options, Callback<const Response&, const Json&, int> callback);
    void save(const Json& achievement, ResponseCallback onSaveComplete);

private:
    static constexpr const char* STREAM = "stream";
};

} // namespace velkaro
