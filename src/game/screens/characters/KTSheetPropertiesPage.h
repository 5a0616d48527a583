#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class AssetManager;
class KTEvolutionsBar;
class KTSheetButton;
class KTSheetPortrait;
class KTStaminaGauge;
class Texture;
class ZNGEHeroVO;
class ZNGETextField;

/// The hero sheet's first page. A value that changes after the first `show` is highlighted.
class KTSheetPropertiesPage final : public LayoutGroup {
public:
    KTSheetPropertiesPage(Ref<AssetManager> assets, Size size, bool compact);

    void show(const ZNGEHeroVO& hero);

    KTSheetPortrait& portrait() const { return *_portrait; }
    KTStaminaGauge& stamina() const { return *_stamina; }
    KTEvolutionsBar& evolutions() const { return *_evolutions; }
    const Ref<KTSheetButton>& drinksButton() const { return _drinksButton; }
    const Ref<KTSheetButton>& trainButton() const { return _trainButton; }
    /// The gems and the hero's number for each, on the stage.
    std::vector<Rectangle> gemValues() const;
    /// The hero's level and its title, on the stage.
    Rectangle levelArea() const;

private:
    struct GemEntry {
        std::string_view gemType;
        Ref<Sprite> icon;
        Ref<Texture> texture;
        Ref<ZNGETextField> value;
    };

    void addGemTable(double y);
    void addStaminaAndLevel(double y);
    void addButtons(double y);
    void showGemValue(const GemEntry& entry, const std::string& value);
    void showLevel(int level);

    Ref<AssetManager> _assets;
    Ref<KTSheetPortrait> _portrait;
    Ref<ZNGETextField> _position;
    std::vector<GemEntry> _gems;
    Ref<KTStaminaGauge> _stamina;
    Ref<ZNGETextField> _level;
    int _shownLevel = 0;
    Ref<KTSheetButton> _drinksButton;
    Ref<KTSheetButton> _trainButton;
    Ref<KTEvolutionsBar> _evolutions;
};

} // namespace velkaro
