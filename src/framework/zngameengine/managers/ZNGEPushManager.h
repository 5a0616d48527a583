#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class Event;

/// Registers the device for pushes, and tells the backend its token. Every failure is only logged.
class ZNGEPushManager : public Object {
public:
    explicit ZNGEPushManager(std::string senderId) : _senderId(std::move(senderId)) {}

    void activatePush();
    /// Whether the backend has yet to accept this token.
    bool tokenChanged(const std::string& token) const;

protected:
    void construct() override;
    virtual void pushRegistered(const std::string& token);

private:
    void onRegistered(Event& event);

    std::string _senderId;
};

ZNGEPushManager& pushManager();

} // namespace velkaro
