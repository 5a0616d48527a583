#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class ZNGESceneTypeTemplate : public Object {
public:
    std::string id;
    int numPositions = 0;
    int numResources = 0;
};

/// One line of a scene.
struct ZNGEDialogTemplate {
    static constexpr const char* ANIMATION_TYPE_TRASLATION = "0";
    static constexpr const char* ANIMATION_TYPE_ALPHA = "1";
    static constexpr const char* ENTER_FROM_LEFT = "0";
    static constexpr const char* ENTER_FROM_RIGHT = "1";

    /// The hero template id of the speaker.
    std::string actor;
    std::string dialog;
    std::string enterFrom;
    std::string animationType;
    int position = 0;
    int order = 0;

    bool enterFromLeft() const { return enterFrom == ENTER_FROM_LEFT; }
    bool enterFromRight() const { return enterFrom == ENTER_FROM_RIGHT; }
};

/// A piece of story before or after a match.
class ZNGESceneTemplate : public Object {
public:
    static constexpr const char* INIT = "0";
    static constexpr const char* LOSE = "1";
    static constexpr const char* WIN = "2";

    std::string resultType;
    Ref<ZNGESceneTypeTemplate> sceneTypeTemplate;
    int order = 0;
    /// Sorted by order.
    std::vector<ZNGEDialogTemplate> dialogs;
    bool loop = false;
    int loopFrame = 0;

    /// Both throw for a scene without a type.
    int positions() const { return sceneTypeTemplate->numPositions; }
    int resources() const { return sceneTypeTemplate->numResources; }
};

} // namespace velkaro
