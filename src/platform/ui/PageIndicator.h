#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Control.h"

namespace velkaro {

class Gesture;

/// A row of dots, one for each page. It sends `CHANGE` when the player taps another dot, and not when code selects one.
class PageIndicator : public Control {
public:
    PageIndicator(Ref<Texture> normalSymbol, Ref<Texture> selectedSymbol, double gap = 10)
        : _normalSymbol(std::move(normalSymbol)), _selectedSymbol(std::move(selectedSymbol)), _gap(gap) {}

    int pageCount() const { return _pageCount; }
    void setPageCount(int count) { changeAspect(_pageCount, count, DATA); }
    int selectedIndex() const;
    void setSelectedIndex(int index) { changeAspect(_selectedIndex, index, DATA); }

protected:
    void construct() override;
    Size measure() override;
    void arrange(Size size) override;
    DisplayObject* hitContent(Point point) override;

private:
    Size cellSize() const;
    void selectAt(double x);

    Ref<Texture> _normalSymbol;
    Ref<Texture> _selectedSymbol;
    double _gap;
    int _pageCount = 1;
    int _selectedIndex = 0;
    Ref<Gesture> _tap;
};

} // namespace velkaro
