/*
 * Keeps the orientation and the short side as shared state and works out the 16:9 size from them
 * on each call, so a change shows at once.
 */
#include "engine/platform/screen.hpp"

#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine::Screen {
namespace {

struct Shape {
    Orientation orientation = Orientation::Portrait;
    int shortSide = State<Config>().headlessShortSide;
};

}  // namespace

Vec2 Size() {
    const Shape& shape = State<Shape>();
    // Whole pixels, rounded down: 1080 gives 1920, 100 gives 177.
    const int longSide = shape.shortSide * 16 / 9;
    return shape.orientation == Orientation::Portrait ? Vec2(shape.shortSide, longSide)
                                                      : Vec2(longSide, shape.shortSide);
}

Orientation GetOrientation() {
    return State<Shape>().orientation;
}

void SetOrientation(Orientation orientation) {
    State<Shape>().orientation = orientation;
}

void SetShortSide(int pixels) {
    // At 1 or more, neither side of Size can become 0.
    State<Shape>().shortSide = std::max(pixels, 1);
}

}  // namespace engine::Screen
