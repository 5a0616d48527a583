#pragma once

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/game/ZNGEGem.h"

namespace velkaro {

/// A board with special gems, whose gem class must derive from `ZNGEGem`. A run of four leaves a striped gem that
/// clears its line when matched; five or more leave a gem that clears the colour it is swapped with.
class ZNGEEngine : public ZNEngine {
public:
    ZNGEEngine();

    /// The gem becomes an ordinary one.
    void changeGemTypeAtPos(Cell cell, const std::string& type) override;

    Ref<ZNGEGem> getGemById(std::string_view idGem) const;
    void changeGemsMetaType(int newMetaType, const CellList& gemsChanged);
    void changeGemMetaTypeAtPos(Cell cell, int newMetaType);
    void changeGemMetaType(const Ref<ZNGEGem>& gem, int newMetaType);
    void changeGemModifierAtPos(Cell cell, Ref<ZNGEBaseModifier> modifier);
    /// Counts the counters down for the side in turn. Gives the gems whose counter has finished, and reports them.
    GemList updateModifiersGemsOnTurn();
    void enableGem(const Ref<ZNGem>& gem) { gem->setEnabled(true); }
    void enableGemsById(const std::vector<std::string>& idsGem);
    void interChangeGemsAtPos(Cell first, Cell second, bool lookForMatches = true);

protected:
    void interchangeFinished(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool lookForMatches) override;
    ZNPlay describePlay() override;
    void destroyMatchedGems(const ZNPlay& play) override;
    void destroyMatch(const ZNMatch& match) override;

private:
    void interchangeSpecialFinished(const Ref<ZNGem>& special, const Ref<ZNGem>& other);
    /// Adds the lines of the live striped gems among `cells`, and answers whether any was new.
    bool addLinesOf(const CellList& cells, ZNPlay& play) const;
};

} // namespace velkaro
