#pragma once

#include "game/screens/campaign/KTCampaignScreenModel.h"
#include "platform/ui/ScrollContainer.h"

#include <optional>

namespace velkaro {

class AssetManager;
class KTCampaignChapterItem;

/// The row of an act's chapters, between the buttons to the acts around it. It reaches from the top of the stage down
/// to its row, so that a drag anywhere on the map scrolls it.
class KTChapterMenuComponent final : public ScrollContainer {
public:
    KTChapterMenuComponent(KTActScreenModel act, Ref<AssetManager> assetManager, double marginBottom,
                           bool hasNext = true, bool hasPrevious = true)
        : _act(std::move(act)), _assetManager(std::move(assetManager)), _marginBottom(marginBottom), _hasNext(hasNext),
          _hasPrevious(hasPrevious) {}

    /// An index past the end means the last ball.
    void scrollToChapterIndex(int index, double animationDuration = 0);
    /// Scrolls to the chapter's ball, unless that is selected already.
    void setSelectedItem(const KTChapterScreenModel& chapter);
    /// The selected chapter's ball on the stage, when one is.
    std::optional<Rectangle> selectedBounds() const;

private:
    void construct() override;
    void addBand(const Rectangle& place);
    /// Gives the button's right edge.
    double addActButton(Sprite& row, const char* texture, const char* eventType, double x);
    /// False when it was selected already.
    bool select(int index);

    KTActScreenModel _act;
    Ref<AssetManager> _assetManager;
    double _marginBottom;
    bool _hasNext;
    bool _hasPrevious;
    std::vector<Ref<KTCampaignChapterItem>> _balls;
    Ref<KTCampaignChapterItem> _selected;
};

} // namespace velkaro
