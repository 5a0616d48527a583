#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class List;

/// Shows one item of a list, and later others. It also works on its own.
class ItemRenderer : public LayoutGroup {
public:
    const Value& data() const { return _data; }
    void setData(Value data);
    /// -1 and empty outside a list.
    int index() const { return _index; }
    Ref<List> owner() const { return _owner.lock(); }

protected:
    /// Shows `data`: after it was set, and after everything was invalidated.
    virtual void commitData() {}
    /// Runs at the end of every `draw`, when the size is known.
    virtual void postLayout() {}
    void draw() override;

private:
    friend class List;

    Value _data;
    int _index = -1;
    Weak<List> _owner;
};

} // namespace velkaro
