#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

namespace velkaro {

/// Runs after the files of a pass, and gathers the chapters of all of them.
class ZNGEPostAdapter {
public:
    explicit ZNGEPostAdapter(const ZNGEReferenceContainer& references) : _references(references) {}
    virtual ~ZNGEPostAdapter() = default;

    virtual void postProcess(ZNGEGameData& gameData) const {
        gameData.chaptersTemplates =
            _references.getReferencesByPrefix<ZNGEChapterTemplate>(ZNGEReferenceContainer::CHAPTER);
    }

private:
    const ZNGEReferenceContainer& _references;
};

} // namespace velkaro
