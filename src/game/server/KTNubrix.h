/*
 * Narrows the inherited `game()` to a service type of the game's own, obtained through `service`
 * and held in `_ktGame`.
 */
#pragma once

#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"

namespace velkaro {

class KTGameService : public ZNGEGameService {
public:
    using ZNGEGameService::ZNGEGameService;
};

class KTNubrix : public ZNGENubrix {
public:
    using ZNGENubrix::ZNGENubrix;

    KTGameService& game() override { return service(_ktGame, this); }

private:
    Ref<KTGameService> _ktGame;
};

} // namespace velkaro
