#pragma once

#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"

namespace velkaro {

/// A hero who waits in the reserve. Times are milliseconds of the timing service's clock.
class ZNGEPendingHeroVO : public Object {
public:
    static constexpr double EXPIRE_DAYS = 7;

    ZNGEPendingHeroVO(Ref<ZNGEHeroTemplate> heroTemplate, double creationTime)
        : _heroTemplate(std::move(heroTemplate)), _creationTime(creationTime),
          _id(_heroTemplate->id + toText(_creationTime)) {}

    /// Heroes of one template and one creation time share an id, and are interchangeable.
    const std::string& id() const { return _id; }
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
    std::string _id;
    double _expireTime = NOT_A_NUMBER;
};

} // namespace velkaro
