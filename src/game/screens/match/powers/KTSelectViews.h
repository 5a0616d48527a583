#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class KTSelectPopup;
class ZNGECustomAssetManager;
class ZNGem;

/// Dims a part of the screen under a `KTSelectPopup`, whose events bubble through it. It only counts: its opener
/// decides which taps are choices, and removes it.
class KTSelectView : public Sprite {
public:
    /// The parameters of the power's request.
    const Value& params() const { return _params; }

protected:
    KTSelectView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total);

    /// The panel goes in the middle of the dimmed area.
    void build(const Rectangle& area, const std::string& title, const std::string& description);
    /// The text for one target, or for the total.
    std::string prompt(const char* singularKey, const char* pluralKey) const;
    int total() const { return _total; }
    void showCount(int count);

private:
    Ref<ZNGECustomAssetManager> _assetManager;
    Value _params;
    int _total;
    Ref<KTSelectPopup> _panel;
};

/// Dims the board while the player taps cards. It completes by itself with the last hero.
class KTSelectHeroView final : public KTSelectView {
public:
    KTSelectHeroView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total, const Rectangle& area);

    /// It takes a hero twice if it is given one twice.
    void addHeroe(const Ref<ZNGEHeroVO>& hero);
    const HeroList& selectedHeroes() const { return _selectedHeroes; }

private:
    HeroList _selectedHeroes;
};

/// Dims the screen down to `height` while the player taps gems. It completes through Accept.
class KTSelectGemView final : public KTSelectView {
public:
    KTSelectGemView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total, double height);

    /// Chooses the gem, or drops it when it is chosen already. One beyond the total loses its mark.
    void addGem(const Ref<ZNGem>& gem);
    const std::vector<Ref<ZNGem>>& gems() const { return _gems; }

private:
    std::vector<Ref<ZNGem>> _gems;
};

} // namespace velkaro
