#pragma once

#include "framework/zngameengine/gui/ZNGEHeaderFooter.h"

namespace velkaro {

/// The bar at the bottom, which shows nothing until a game fills it.
class ZNGEFooter : public ZNGEHeaderFooter {};

} // namespace velkaro
