#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

/// Each callback runs however the call ends.
class Issues : public BaseService {
public:
    explicit Issues(Ref<ServiceRequest> serviceRequest);

    /// Gives the whole reply.
    void sendIncident(const std::string& userId, const std::string& platform, const std::string& email,
                      const std::string& message, Callback<const Response&, const Json&> callback);
    /// Gives the reply's "instance". Neither the user nor the platform is sent: the session says who asks.
    void consume(const std::string& userId, const std::string& platform,
                 Callback<const Response&, const Json&> callback);
};

} // namespace velkaro
