#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene_object.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace engine {

/// Draws one slot of the Skeleton above it once more, in a sorting order of its own, as a fist closes over a grip.
class SkeletonSlotRenderer final : public Renderer {
public:
    explicit SkeletonSlotRenderer(std::string slot) : m_slot(std::move(slot)) {}

private:
    void Draw(Painter& painter) override { GetObject().GetInParent<Skeleton>()->PaintSlot(painter, {}, m_slot); }

    std::string m_slot;
};

}  // namespace engine
