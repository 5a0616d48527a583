/*
 * Turns one keyed entry into a numbered step: the key gives the number, and the elements under it
 * are read as items with an amount, a type and a value.
 */
#include "framework/zngameengine/models/adapters/ZNGERewardAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"

namespace velkaro {

namespace {

class ZNGERewardItemAdapter : public IZNGEComponentAdapter<ZNGERewardItemTemplate> {
public:
    void initModel(ZNGERewardItemTemplate& item, const Json& element, const std::string&) const override {
        for (const auto& [name, value] : json::members(element)) {
            if (name == "amount") {
                item.amount = field::parsedInteger(element, name);
            } else {
                // A member not called "amount" gives the type by its name, so the last such member
                // wins.
                item.itemType = name;
                item.itemValue = field::text(value);
            }
        }
    }
};

} // namespace

void ZNGERewardAdapter::initModel(ZNGERewardTemplate& step, const Json& element, const std::string& id) const {
    step.times = field::leadingInteger(id);
    step.items = ZNGEAdapterUtil::elementsWithAdapter(ZNGERewardItemAdapter(), element);
}

} // namespace velkaro
