#pragma once

// The widget kit that every screen is assembled from. Each function adds a child to `parent`, centred and at a usual
// size, which Place or a Row, Column or Grid then puts somewhere. The screen's short side is 1080 units.

#include "content/kit/backdrops.hpp"
#include "content/kit/buttons.hpp"
#include "content/kit/canvases.hpp"
#include "content/kit/controls.hpp"
#include "content/kit/icons.hpp"
#include "content/kit/panels.hpp"
#include "content/kit/placement.hpp"
#include "content/kit/type.hpp"
