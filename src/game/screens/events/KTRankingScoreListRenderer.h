#pragma once

#include "platform/ui/ItemRenderer.h"

namespace velkaro {

class AssetManager;

/// An entry of the ranking: a `ZNGERankingScoreVO` as a `KTRankingScoreItem`, the marker under the rows to pass as a
/// `KTRankingSubtitle`, or room at the end: none for the usual, or a number for as much.
class KTRankingScoreListRenderer final : public ItemRenderer {
public:
    static constexpr const char* SUBTITLE = "subtitle";

    explicit KTRankingScoreListRenderer(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

private:
    void commitData() override;

    Ref<AssetManager> _assetManager;
};

} // namespace velkaro
