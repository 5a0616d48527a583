#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class ZNGESaveGameVO;

/// A listener of the analytics hub. Making one subscribes it to the registered hub; it needs no holder.
class ZNGEBaseStatHandler : public Object {
protected:
    /// A subclass prepares what its listeners use before it calls this.
    void construct() override;
    virtual void initializeListeners() {}

    static std::string getVersionNumber();
    /// "a1_act_1_chapter_2", or "TUTORIAL" before the first win.
    static std::string getProgessLevel(const ZNGESaveGameVO& savegame);
    /// "CAMPAIGN:a1:act_1_chapter_2", or "TUTORIAL" before the first win.
    static std::string getCampaignFullProgress(const ZNGESaveGameVO& savegame);
    /// None before the first login.
    static Ref<ZNGESaveGameVO> findSavegame();
};

} // namespace velkaro
