/*
 * Sets a waiting hero's expiry to seven days after its creation.
 */
#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"

#include "platform/core/Date.h"

namespace velkaro {

void ZNGEPendingHeroVO::construct() {
    Object::construct();
    // Not done in the constructor, where a virtual call would not reach a subclass's override.
    _expireTime = calculateExpireTime();
}

double ZNGEPendingHeroVO::calculateExpireTime() const {
    return _creationTime + EXPIRE_DAYS * date::DAY;
}

} // namespace velkaro
