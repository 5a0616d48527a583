#pragma once

#include "platform/ui/ItemRenderer.h"

namespace velkaro {

class AssetManager;
struct ZNGERankingScoreVO;

struct RankingColumns {
    std::string position;
    std::string user;
    std::string points;
};

/// Writes a line of the ranking's three columns.
void addRankingColumns(Sprite& row, const char* formatId, double height, const RankingColumns& texts);

/// An entry of the ranking: a `ZNGERankingScoreVO`, the marker under the rows to pass, or none for room at the end.
class KTRankingScoreListRenderer final : public ItemRenderer {
public:
    static constexpr const char* SUBTITLE = "subtitle";

    explicit KTRankingScoreListRenderer(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

private:
    void commitData() override;
    /// These two give the entry's height.
    double showScore(const ZNGERankingScoreVO& score);
    double showMarker();

    Ref<AssetManager> _assetManager;
};

} // namespace velkaro
