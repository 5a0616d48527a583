#pragma once

#include "platform/core/ApplicationState.h"
#include "platform/core/EventDispatcher.h"

namespace velkaro {

/// Something that the device offers: its store, its notifications. A notice never arrives inside a request.
class DeviceService : public EventDispatcher {
public:
    /// Nothing else may be asked of a service that is not supported.
    virtual bool isSupported() const { return true; }
    /// For the log.
    virtual std::string version() const { return "1.0"; }

protected:
    void notifyLater(std::string type, Value data = {});
};

namespace detail {

template <class Service> struct ServiceSlot {
    ~ServiceSlot() { disposeAndClear(service); }

    Ref<Service> service;
};

} // namespace detail

/// The device's one `Service`. Unless another was installed, that is the stand-in which `Service::makeDefault` gives.
template <class Service> Service& deviceService() {
    Ref<Service>& service = applicationState<detail::ServiceSlot<Service>>().service;
    if (!service)
        service = Service::makeDefault();
    return *service;
}

/// For this run of the application. It comes before the models that listen to the service are made.
template <class Service, class Implementation> Ref<Implementation> installDeviceService(Ref<Implementation> service) {
    applicationState<detail::ServiceSlot<Service>>().service = service;
    return service;
}

} // namespace velkaro
