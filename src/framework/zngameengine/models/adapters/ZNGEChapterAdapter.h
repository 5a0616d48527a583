#pragma once

#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"
#include "framework/zngameengine/models/templates/ZNGEChapterTemplate.h"

namespace velkaro {

/// Reads a chapter of an act or of a story event.
class ZNGEChapterAdapter : public ZNGELinkingAdapter<ZNGEChapterTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEChapterTemplate& chapter, const Json& element, const std::string& id) const override;
};

} // namespace velkaro
