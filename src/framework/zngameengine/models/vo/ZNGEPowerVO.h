#pragma once

#include "framework/zngameengine/models/templates/ZNGEPowerTemplate.h"
#include "platform/core/Fields.h"

namespace velkaro {

/// One power of one hero. All but its level is read from the template.
class ZNGEPowerVO : public Object {
public:
    explicit ZNGEPowerVO(Ref<ZNGEPowerTemplate> powerTemplate) : _template(std::move(powerTemplate)) {}

    Fields fields() { return {{"level", _level}}; }

    /// 0 until the power is learnt.
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }

    const Ref<ZNGEPowerTemplate>& powerTemplate() const { return _template; }
    void setTemplate(Ref<ZNGEPowerTemplate> powerTemplate) { _template = std::move(powerTemplate); }

    const std::string& templateID() const { return _template->id; }
    const std::string& name() const { return _template->name; }
    /// The gem type whose energy pays for the power.
    const std::string& type() const { return _template->type; }

    /// None at a level that the template lacks, such as 0.
    Ref<ZNGEPowerEffectsLevelTemplate> effects() const { return entryOf(_level); }
    /// Out of any side's reach at a level that the template lacks.
    int energyCost() const;
    std::string description() const { return getDescriptionByLevel(_level); }
    std::string specificDescription() const;

    std::string getDescriptionByLevel(int level) const;
    /// -1 for a level that the template lacks.
    int getEnergyCostByLevel(int level) const;

private:
    Ref<ZNGEPowerEffectsLevelTemplate> entryOf(int level) const;

    Ref<ZNGEPowerTemplate> _template;
    int _level = 0;
};

} // namespace velkaro
