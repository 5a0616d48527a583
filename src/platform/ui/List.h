#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Scroller.h"

namespace velkaro {

/// A scrolling column or row of items, which may differ in kind and size. Only those in view have a renderer, and
/// renderers are reused. A later item is drawn over an earlier one.
class List : public Scroller {
public:
    using RendererFactory = std::function<Ref<ItemRenderer>()>;

    explicit List(RendererFactory factory = {}) : Scroller(make<Sprite>()), _factory(std::move(factory)) {}

    void setItemRendererFactory(RendererFactory factory) { _factory = std::move(factory); }
    void setHorizontalLayout(const LineLayout& layout = {}) { setLine(Axis::Horizontal, layout); }
    void setVerticalLayout(const LineLayout& layout = {}) { setLine(Axis::Vertical, layout); }
    const LineLayout& layout() const { return _line; }
    /// When false every item keeps a renderer of its own: for a few items that animate.
    void setVirtual(bool isVirtual) { changeLayout(_virtual, isVirtual); }

    const std::vector<Value>& items() const { return _items; }
    /// The scroll position stays, as far as the new items reach.
    void setItems(std::vector<Value> items);
    template <class T> void setItems(const std::vector<T>& items) {
        setItems(std::vector<Value>(items.begin(), items.end()));
    }

    /// The renderers in use, by index.
    std::vector<Ref<ItemRenderer>> renderers();
    /// Brings the item as near to the middle as the ends allow. With `wholeFirst`, the view then begins where an item
    /// begins, so that none lies cut at its leading edge, where it can while the item stays whole in view.
    void scrollToDisplayIndex(int index, double seconds = 0, bool wholeFirst = false);

protected:
    Size measureContent(Size view) override;
    void onViewChanged() override;
    void releaseOwned() override;

private:
    void setLine(Axis axis, const LineLayout& layout);
    /// Gives the items that a view of that size shows a renderer each, and takes them from the others.
    void fill(Size view);
    void retireOutside(int first, int last);
    void showItem(int index);
    void measureItem(const Ref<ItemRenderer>& renderer);
    double leadingPadding() const;
    /// A place within the ends near `place` where an item begins, if the view shows the whole of `kept` from there.
    double wholeItemsFrom(double place, int kept) const;
    double lengthOf(int index) const;
    void setLength(int index, std::optional<double> length);
    double offsetOf(int index) const;
    double totalLength() const;

    RendererFactory _factory;
    Axis _axis = Axis::Vertical;
    LineLayout _line;
    bool _virtual = true;
    std::vector<Value> _items;
    /// Along the axis. An item that has never been shown counts as long as the first that was.
    std::vector<std::optional<double>> _lengths;
    std::optional<double> _typicalLength;
    /// Where each item and the end begin, summed as `offsetOf` once did item by item, which every frame of a scroll
    /// asked of a list of thousands; reckoned again only once a length changes. Empty until asked.
    mutable std::vector<double> _offsets;
    double _breadth = 0;
    std::map<int, Ref<ItemRenderer>> _active;
    std::vector<Ref<ItemRenderer>> _spare;
};

} // namespace velkaro
