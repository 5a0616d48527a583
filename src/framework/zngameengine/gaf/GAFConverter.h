#pragma once

#include "framework/zngameengine/gaf/GAFDao.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace velkaro {

class Timeline;
class TimelineConverter;
class ZNGECustomAssetManager;

/// Converts one animation, from its folder or from its loaded zip, and gives it a sequence of all its frames. It starts
/// at once and, for as long as it is held, reports exactly once: with an empty timeline after a failure.
class GAFConverter final : public Object {
public:
    static constexpr const char* ASSET_NOT_FOUND_ERROR = "[GAF ERROR] ASSET NOT FOUND: ";
    static constexpr const char* ASSET_NOT_CONVERTED_ERROR = "[GAF ERROR] CONVERTING ASSET: ";

    using Report = Callback<const GAFDao&, const Ref<Timeline>&>;

    /// Whether a zip's bytes stay in the asset manager after the conversion, for another one.
    enum Bytes : bool { FREE_BYTES = false, KEEP_BYTES = true };

    GAFConverter(GAFDao dao, Ref<ZNGECustomAssetManager> assetManager, Report onComplete, Bytes bytes = FREE_BYTES)
        : _dao(std::move(dao)), _assetManager(std::move(assetManager)), _onComplete(std::move(onComplete)),
          _bytes(bytes) {}

private:
    void construct() override;
    void onDispose() override;
    TimelineConverter& newConverter();
    void convertFromExpansionFile();
    void onConverted();
    void onUnusableTextures();
    void fail(const char* message);
    void report(const Ref<Timeline>& timeline);

    GAFDao _dao;
    Ref<ZNGECustomAssetManager> _assetManager;
    Report _onComplete;
    Bytes _bytes;
    Ref<TimelineConverter> _converter;
    bool _triedMirror = false;
};

} // namespace velkaro
