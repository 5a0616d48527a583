#include "game/screens/team/KTTeamReserveListRenderer.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "game/screens/common/views/KTHeroListItemAdd.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/team/HeroPictures.h"
#include "game/screens/team/KTTeamController.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/List.h"

namespace velkaro {

namespace {

constexpr double ROW_GAP = 30;
constexpr double ROW_PITCH = KTHeroListItemSmall::HEIGHT + ROW_GAP;
constexpr double DRAGGED_ALPHA = 0.3;
constexpr double FADE_TIME = 0.3;

} // namespace

KTTeamReserveListRenderer::KTTeamReserveListRenderer(Ref<AssetManager> assetManager)
    : _assetManager(std::move(assetManager)) {}

void KTTeamReserveListRenderer::construct() {
    ItemRenderer::construct();
    setSize(KTHeroListItemSmall::WIDTH, KTTeamView::RESERVE_ELEMENTS_PER_COLUMN * ROW_PITCH - ROW_GAP);
    addEventListener(KTHeroListItem::DRAG_ITEM_EVENT, this, &KTTeamReserveListRenderer::onDragStarted);
    addEventListener(TouchEvent::TOUCH, this, &KTTeamReserveListRenderer::onTouch);
}

void KTTeamReserveListRenderer::commitData() {
    const std::vector<Value> entries = data().find<Column>().value_or(Column()).entries;
    for (std::size_t row = entries.size(); row < _items.size(); ++row)
        _items[row]->dispose();
    _items.resize(entries.size());
    for (int row = 0; row < countOf(entries); ++row) {
        showEntry(_items[row], entries[row]);
        _items[row]->setY(row * ROW_PITCH);
    }
}

void KTTeamReserveListRenderer::showEntry(Ref<KTHeroListItem>& item, const Value& entry) {
    const auto hero = entry.find<Ref<ZNGEHeroVO>>();
    if (!hero) {
        disposeAndClear(item);
        const auto addItem = add<KTHeroListItemAdd>();
        addItem->setAvailableSpaces(currentSavegame().getAvailableSlots());
        item = addItem;
        return;
    }

    auto tile = item.as<KTHeroListItemSmall>();
    if (!tile) {
        disposeAndClear(item);
        item = tile = add<KTHeroListItemSmall>();
        tile->setShowLocked(true);
        dispatchEventWith(KTTeamReserveEvent::RESERVE_ITEM_CREATED, true, tile);
    }
    const bool plays = static_cast<bool>(firstWith(KTTeamController::selectedHeroes(), &ZNGEHeroVO::id, (*hero)->id()));
    showHero(*tile, *hero, *_assetManager);
    tile->setState(plays ? KTHeroListItemSmall::DISABLED_STATE : KTHeroListItemSmall::NORMAL_STATE);
    tile->setIsDraggable(!plays);
}

void KTTeamReserveListRenderer::onDragStarted(Event& event) {
    _draggedItem = Ref(event.target()).as<KTHeroListItem>();
    tween(this, _draggedItem, FADE_TIME).alpha(DRAGGED_ALPHA).ease(easing::LINEAR);
    if (const auto list = owner())
        list->stopScrolling();
}

void KTTeamReserveListRenderer::onTouch(TouchEvent& touch) {
    if (_draggedItem && touch.phase() != TouchPhase::Moved)
        tween(this, std::exchange(_draggedItem, nullptr), FADE_TIME).alpha(1).ease(easing::LINEAR);
}

} // namespace velkaro
