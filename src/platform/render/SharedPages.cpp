#include "platform/render/SharedPages.h"

#include "platform/core/ApplicationState.h"
#include "platform/render/ShelfPacker.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr int PAGE_SIDE = 1024;
/// A page holds this many rows on the card at first, and twice as many each time that it needs more.
constexpr int FEWEST_ROWS = 128;
/// Larger texts would leave too little room for the rest.
constexpr int WIDEST_PAINTED = PAGE_SIDE / 2;
constexpr int HIGHEST_PAINTED = PAGE_SIDE / 8;
/// Render textures are fewer and larger.
constexpr int LARGEST_DRAWN = PAGE_SIDE / 2;
/// Clear pixels around each picture, so that filtering at its edges never reaches a neighbour.
constexpr int GUTTER = 1;

using Paint = std::function<Bitmap()>;

struct Slot {
    /// Of the gutter's corner.
    ShelfPacker::Place place;
    int columns = 0;
    int rows = 0;
    std::shared_ptr<const Paint> paint;
};

/// What lies on a page. The page's own painter shares it, to paint the whole page again after a lost context.
struct Contents {
    ShelfPacker packer{PAGE_SIDE, PAGE_SIDE};
    std::vector<Slot> slots;
};

struct SharedPage {
    std::shared_ptr<TexturePage> page;
    std::shared_ptr<Contents> contents;
};

/// A drawing is never on a page with pictures that it may show, since a page cannot be drawn from while drawn into.
struct State {
    std::vector<SharedPage> painted;
    std::vector<SharedPage> drawn;
};

/// Copies as much of `source` as fits in `columns` by `rows`, with its corner at `corner`.
void copyInto(Bitmap& target, const Bitmap& source, ShelfPacker::Place corner, int columns, int rows) {
    const int across = std::min({columns, source.width, target.width - corner.x});
    for (int y = 0; y < std::min({rows, source.height, target.height - corner.y}); ++y)
        std::copy_n(&source.pixels[static_cast<std::size_t>(y) * source.width], across,
                    &target.at(corner.x, corner.y + y));
}

Bitmap paintWithGutter(const Slot& slot) {
    Bitmap framed(slot.columns + 2 * GUTTER, slot.rows + 2 * GUTTER);
    copyInto(framed, (*slot.paint)(), {GUTTER, GUTTER}, slot.columns, slot.rows);
    return framed;
}

/// A page of drawings is drawn into like a render texture, whose own drawing is empty.
SharedPage newPage(bool isDrawn) {
    SharedPage shared{std::make_shared<TexturePage>(PAGE_SIDE, PAGE_SIDE), std::make_shared<Contents>()};
    shared.page->rowsOnCard = FEWEST_ROWS;
    if (isDrawn) {
        shared.page->drawing.emplace();
        return shared;
    }
    shared.page->paint = [contents = shared.contents, page = std::weak_ptr(shared.page)] {
        Bitmap whole(PAGE_SIDE, page.lock()->rowsOnCard);
        for (const Slot& slot : contents->slots)
            copyInto(whole, (*slot.paint)(), {slot.place.x + GUTTER, slot.place.y + GUTTER}, slot.columns, slot.rows);
        return whole;
    };
    return shared;
}

/// Holds a place on a page, and gives it back when the last holder lets go.
class Lease {
public:
    Lease(const SharedPage& shared, ShelfPacker::Place place)
        : _page(shared.page), _contents(shared.contents), _place(place) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
        // The contents are gone once the application is torn down.
        if (const std::shared_ptr<Contents> contents = _contents.lock()) {
            contents->packer.remove(_place);
            std::erase_if(contents->slots, [&](const Slot& slot) { return slot.place == _place; });
        }
        std::erase_if(_page->patches,
                      [&](const TexturePage::Patch& patch) { return patch.x == _place.x && patch.y == _place.y; });
        std::erase_if(_page->drawnParts,
                      [&](const auto& part) { return part->area.x == _place.x && part->area.y == _place.y; });
    }

private:
    std::shared_ptr<TexturePage> _page;
    std::weak_ptr<Contents> _contents;
    ShelfPacker::Place _place;
};

/// The page's copy on the card holds the rows down to `bottom`.
void holdRowsTo(const SharedPage& shared, int bottom) {
    TexturePage& page = *shared.page;
    while (page.rowsOnCard < bottom)
        page.rowsOnCard *= 2;
    page.rowsOnCard = std::min(page.rowsOnCard, PAGE_SIDE);
}

/// A place on one of the pages, with room for the gutter; a new page when none has room.
std::pair<const SharedPage&, ShelfPacker::Place> reserve(std::vector<SharedPage>& pages, bool areDrawn, int columns,
                                                         int rows) {
    const auto isEmpty = [](const SharedPage& shared) { return shared.contents->packer.isEmpty(); };
    // One empty page is kept for what comes next, usually the next screen's, but no larger than a new one.
    if (!pages.empty()) {
        pages.erase(std::remove_if(pages.begin() + 1, pages.end(), isEmpty), pages.end());
        if (isEmpty(pages.front()) && pages.front().page->rowsOnCard > FEWEST_ROWS)
            pages.front() = newPage(areDrawn);
    }
    const int width = columns + 2 * GUTTER;
    const int height = rows + 2 * GUTTER;
    for (const SharedPage& shared : pages)
        if (const auto place = shared.contents->packer.add(width, height)) {
            holdRowsTo(shared, place->y + height);
            return {shared, *place};
        }
    const SharedPage& fresh = pages.emplace_back(newPage(areDrawn));
    const ShelfPacker::Place place = *fresh.contents->packer.add(width, height);
    holdRowsTo(fresh, place.y + height);
    return {fresh, place};
}

Rectangle regionOf(ShelfPacker::Place place, int columns, int rows) {
    return {static_cast<double>(place.x + GUTTER) / PAGE_SIDE, static_cast<double>(place.y + GUTTER) / PAGE_SIDE,
            static_cast<double>(columns) / PAGE_SIDE, static_cast<double>(rows) / PAGE_SIDE};
}

} // namespace

Ref<Texture> SharedPages::add(int columns, int rows, double scale, std::function<Bitmap()> paint) {
    if (columns > WIDEST_PAINTED || rows > HIGHEST_PAINTED)
        return Texture::fromPainter(columns, rows, scale, std::move(paint));
    const auto [shared, place] = reserve(applicationState<State>().painted, false, columns, rows);
    const Slot& slot = shared.contents->slots.emplace_back(
        Slot{place, columns, rows, std::make_shared<const Paint>(std::move(paint))});
    shared.page->patches.push_back({place.x, place.y, std::bind_front(paintWithGutter, slot)});
    return make<Texture>(shared.page, regionOf(place, columns, rows), Size{columns / scale, rows / scale}, scale,
                         std::make_shared<const Lease>(shared, place));
}

std::optional<SharedPages::Drawing> SharedPages::reserveDrawing(int columns, int rows) {
    if (columns > LARGEST_DRAWN || rows > LARGEST_DRAWN)
        return {};
    const auto [shared, place] = reserve(applicationState<State>().drawn, true, columns, rows);
    const Rectangle area{static_cast<double>(place.x), static_cast<double>(place.y),
                         static_cast<double>(columns + 2 * GUTTER), static_cast<double>(rows + 2 * GUTTER)};
    auto lease = std::make_shared<const Lease>(shared, place);
    const auto part = shared.page->drawnParts.emplace_back(
        std::make_shared<TexturePage::DrawnPart>(TexturePage::DrawnPart{area, lease.get()}));
    return Drawing{shared.page, regionOf(place, columns, rows), part,
                   Rectangle{area.x + GUTTER, area.y + GUTTER, static_cast<double>(columns), static_cast<double>(rows)},
                   std::move(lease)};
}

double SharedPages::pixelsOnCard() {
    const State& state = applicationState<State>();
    double pixels = 0;
    for (const std::vector<SharedPage>* pages : {&state.painted, &state.drawn})
        for (const SharedPage& shared : *pages)
            pixels += static_cast<double>(shared.page->width) * shared.page->rowsOnCard;
    return pixels;
}

} // namespace velkaro
