#pragma once

#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"

namespace velkaro {

/// A hero who waits in the reserve. Times are milliseconds of the timing service's clock.
class ZNGEPendingHeroVO : public Object {
public:
    static constexpr double EXPIRE_DAYS = 7;

    ZNGEPendingHeroVO(Ref<ZNGEHeroTemplate> heroTemplate, double creationTime)
        : _heroTemplate(std::move(heroTemplate)), _creationTime(creationTime) {}

    /// Heroes of one template and one creation time share an id, and are interchangeable.
    std::string id() const { return heroTemplateID() + toText(_creationTime); }
    const std::string& heroTemplateID() const { return _heroTemplate->id; }
    const Ref<ZNGEHeroTemplate>& heroTemplate() const { return _heroTemplate; }
    double creationTime() const { return _creationTime; }
    double expireTime() const { return _expireTime; }

protected:
    void construct() override;
    virtual double calculateExpireTime() const;

private:
    Ref<ZNGEHeroTemplate> _heroTemplate;
    double _creationTime;
    double _expireTime = NOT_A_NUMBER;
};

} // namespace velkaro
