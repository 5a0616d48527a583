#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

/// Each callback runs however the call ends.
class Gifts : public BaseService {
public:
    /// Receives the whole reply.
    using ReplyCallback = Callback<const Response&, const Json&>;
    /// Receives the gifts and their number.
    using ItemsCallback = Callback<const Response&, const Json&, int>;

    explicit Gifts(Ref<ServiceRequest> serviceRequest);

    void save(const std::string& typeaccount, const std::string& friendId, const Json& gift,
              ReplyCallback callback = {});
    void list(const std::string& typeaccount, ItemsCallback callback);
    void recipients(const std::string& typeaccount, const std::vector<std::string>& friendsIds, double timeout,
                    ReplyCallback callback);
    void consume(const std::string& typeaccount, const std::vector<std::string>& friendsIds, ItemsCallback callback);
};

} // namespace velkaro
