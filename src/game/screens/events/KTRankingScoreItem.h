#pragma once

#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "platform/display/Sprite.h"

#include <optional>
#include <string>

namespace velkaro {

class AssetManager;

/// A row of the ranking: its position, the player's name and the points, on a picture that marks the player's own row
/// and alternates between the others. Its pictures and labels are made when it first comes on the stage.
class KTRankingScoreItem final : public Sprite {
public:
    /// The columns, which the column header over the list shares.
    static constexpr double POSITION_WIDTH = 120;
    static constexpr double USER_OFFSET = 40;
    static constexpr double USER_WIDTH = 300;
    static constexpr double POINTS_WIDTH = 180;

    struct Columns {
        std::string position;
        std::string user;
        std::string points;
    };
    /// Writes a line of the three columns.
    static void addColumns(Sprite& row, const char* formatId, double height, const Columns& texts);

    explicit KTRankingScoreItem(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

    /// The entry's place in the list, for the alternating picture.
    void setIndex(int index);
    /// Shown at once.
    void setScore(ZNGERankingScoreVO score);
    const std::optional<ZNGERankingScoreVO>& score() const { return _score; }

protected:
    void onEnterStage() override;

private:
    void redraw();

    Ref<AssetManager> _assetManager;
    int _index = 0;
    std::optional<ZNGERankingScoreVO> _score;
    bool _isMade = false;
};

} // namespace velkaro
