#include "platform/render/SharedPages.h"

#include "platform/core/ApplicationState.h"
#include "platform/render/ShelfPacker.h"
#include "platform/render/TexturePage.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr int PAGE_SIDE = 1024;
/// Larger pictures would leave too little room for the rest.
constexpr int WIDEST_SHARED = PAGE_SIDE / 2;
constexpr int HIGHEST_SHARED = PAGE_SIDE / 8;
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

struct State {
    std::vector<SharedPage> pages;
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

SharedPage newPage() {
    SharedPage shared{std::make_shared<TexturePage>(PAGE_SIDE, PAGE_SIDE), std::make_shared<Contents>()};
    shared.page->paint = [contents = shared.contents] {
        Bitmap whole(PAGE_SIDE, PAGE_SIDE);
        for (const Slot& slot : contents->slots)
            copyInto(whole, (*slot.paint)(), {slot.place.x + GUTTER, slot.place.y + GUTTER}, slot.columns, slot.rows);
        return whole;
    };
    return shared;
}

/// Its region on the page, and its place in the page's contents, are its own until it goes.
class SharedTexture final : public Texture {
public:
    SharedTexture(const SharedPage& shared, const Slot& slot, double scale)
        : Texture(shared.page,
                  Rectangle{static_cast<double>(slot.place.x + GUTTER) / PAGE_SIDE,
                            static_cast<double>(slot.place.y + GUTTER) / PAGE_SIDE,
                            static_cast<double>(slot.columns) / PAGE_SIDE, static_cast<double>(slot.rows) / PAGE_SIDE},
                  Size{slot.columns / scale, slot.rows / scale}, scale),
          _contents(shared.contents), _place(slot.place) {}
    SharedTexture(const SharedTexture&) = delete;
    SharedTexture& operator=(const SharedTexture&) = delete;
    ~SharedTexture() override { giveBack(); }

protected:
    void onDispose() override {
        giveBack();
        Texture::onDispose();
    }

private:
    void giveBack() {
        const std::shared_ptr<Contents> contents = std::exchange(_contents, {}).lock();
        if (!contents)
            return;
        contents->packer.remove(_place);
        std::erase_if(contents->slots, [&](const Slot& slot) { return slot.place == _place; });
        if (const auto& shared = page())
            std::erase_if(shared->patches,
                          [&](const TexturePage::Patch& patch) { return patch.x == _place.x && patch.y == _place.y; });
    }

    /// Gone once the application is torn down.
    std::weak_ptr<Contents> _contents;
    ShelfPacker::Place _place;
};

} // namespace

Ref<Texture> SharedPages::add(int columns, int rows, double scale, std::function<Bitmap()> paint) {
    if (columns > WIDEST_SHARED || rows > HIGHEST_SHARED)
        return Texture::fromPainter(columns, rows, scale, std::move(paint));

    // One empty page is kept for what comes next, usually the texts of the next screen.
    auto& pages = applicationState<State>().pages;
    if (!pages.empty())
        pages.erase(std::remove_if(pages.begin() + 1, pages.end(),
                                   [](const SharedPage& shared) { return shared.contents->packer.isEmpty(); }),
                    pages.end());
    const auto placeOn = [&](const SharedPage& shared) -> Ref<Texture> {
        const auto place = shared.contents->packer.add(columns + 2 * GUTTER, rows + 2 * GUTTER);
        if (!place)
            return nullptr;
        const Slot& slot = shared.contents->slots.emplace_back(
            Slot{*place, columns, rows, std::make_shared<const Paint>(std::move(paint))});
        shared.page->patches.push_back({place->x, place->y, std::bind_front(paintWithGutter, slot)});
        return make<SharedTexture>(shared, slot, scale);
    };
    for (const SharedPage& shared : pages)
        if (Ref<Texture> texture = placeOn(shared))
            return texture;
    return placeOn(pages.emplace_back(newPage()));
}

} // namespace velkaro
