#pragma once

#include "library/nubrix/Nubrix.h"

namespace velkaro {

class ZNGEGameService;
class ZNGEPurchaseService;
class ZNGERankingService;

/// The backend facade with the game's own controllers.
class ZNGENubrix : public Nubrix {
public:
    using Nubrix::Nubrix;

    virtual ZNGEGameService& game();
    ZNGEPurchaseService& purchases();
    ZNGERankingService& rankings();

private:
    Ref<ZNGEGameService> _game;
    Ref<ZNGEPurchaseService> _purchases;
    Ref<ZNGERankingService> _rankings;
};

ZNGENubrix& nubrix();

} // namespace velkaro
