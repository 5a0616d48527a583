#include "framework/zngameengine/managers/ZNGEPushManager.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/nubrix/services/Users.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/PushService.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

void logReport(Event& event) {
    log::debug("Push: {}", event.type());
}

void checkPayload(Event& event) {
    if (!json::parse(event.data().find<std::string>().value_or("")))
        log::debug("Push: the payload is not JSON");
}

} // namespace

void ZNGEPushManager::construct() {
    Object::construct();
    auto& service = deviceService<PushService>();
    log::debug("Push supported: {}, version {}", service.isSupported(), service.version());
    if (!service.isSupported())
        return;
    service.setUp();
    service.addEventListener(PushService::REGISTERED, this, &ZNGEPushManager::onRegistered);
    service.addEventListener(PushService::RECEIVED, this, checkPayload);
    for (const char* report :
         {PushService::REGISTRATION_FAILED, PushService::UNREGISTERED, PushService::RECEIVED,
          PushService::RECEIVED_IN_BACKGROUND, PushService::RECEIVED_IN_FOREGROUND, PushService::ERROR})
        service.addEventListener(report, this, logReport);
}

void ZNGEPushManager::activatePush() {
    try {
        if (auto& service = deviceService<PushService>(); service.isSupported())
            service.registerDevice(_senderId);
    } catch (const std::exception& error) {
        log::warning("Could not register for pushes: {}", error.what());
    }
}

bool ZNGEPushManager::tokenChanged(const std::string& token) const {
    return ZNGELocalSettings::instance().notificationsToken() != token;
}

void ZNGEPushManager::pushRegistered(const std::string& token) {
    ZNGELocalSettings::instance().setNotificationsToken(token);
}

void ZNGEPushManager::onRegistered(Event& event) {
    const auto token = event.data().as<std::string>();
    if (!tokenChanged(token))
        return;
    nubrix().user().registerDeviceToken(
        ZNGEPlatformUtils::platform(), runtime().device().manufacturer, token,
        [self = Ref(this), token] { self->pushRegistered(token); },
        [] { log::debug("The backend did not take the push token"); });
}

ZNGEPushManager& pushManager() {
    return registered<ZNGEPushManager>(ZNGEModelContainerKeys::PUSH_MANAGER);
}

} // namespace velkaro
