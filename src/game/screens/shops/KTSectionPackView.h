#pragma once

#include "game/screens/shops/KTPackItemView.h"
#include "game/screens/shops/KTPacksModel.h"
#include "platform/ui/LayoutGroup.h"

namespace velkaro {

/// One page of the packs shop, as large as the stage: the section's featured heroes over a row of its packs.
class KTSectionPackView final : public LayoutGroup {
public:
    /// The band behind the packs reaches beyond the `first` and the `last` page, for a pull past the end.
    KTSectionPackView(const Ref<ZNGECustomAssetManager>& assetManager, const KTPacksModel& model,
                      const Ref<ZNGESectionPackTemplate>& sectionPack, bool first, bool last);

    /// A pack that holds no packet has no button, and does not count.
    int numPacks() const { return countOf(_packs); }
    Ref<KTPackItemView> firstPack() const { return _packs.empty() ? nullptr : _packs.front(); }
    Ref<KTPackItemView> getPackAt(int index) const { return _packs.at(index); }

private:
    std::vector<Ref<KTPackItemView>> _packs;
};

} // namespace velkaro
