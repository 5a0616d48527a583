/*
 * Declares the reader of the game file, which owns one component reader per kind of object and
 * runs them in its initModel.
 */
#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

#include <memory>

namespace velkaro {

/// Reads the game file: the shop and the economy.
class ZNGEGameAdapter : public IZNGEAdapter<ZNGEGameData> {
public:
    explicit ZNGEGameAdapter(ZNGEReferenceContainer& references);

    void initModel(ZNGEGameData& entity, const Json& data) const override;

protected:
    // Readers are held through their interface because the concrete classes, apart from the gem
    // reader's, are local to the source file.
    template <class T> using Reader = std::unique_ptr<IZNGEComponentAdapter<T>>;

    Reader<ZNGECoinTemplate> _coinAdapter;
    Reader<ZNGEGemTemplate> _gemAdapter;
    Reader<ZNGEPacketTemplate> _packetAdapter;
    Reader<ZNGEItemTemplate> _itemAdapter;
    Reader<ZNGEPackTemplate> _packAdapter;
    Reader<ZNGESectionPackTemplate> _sectionAdapter;
    Reader<ZNGEInAppTemplate> _inappAdapter;
    Reader<ZNGESceneTypeTemplate> _sceneTypeAdapter;
    Reader<ZNGEConfigurationTemplate> _configurationAdapter;
};

} // namespace velkaro
