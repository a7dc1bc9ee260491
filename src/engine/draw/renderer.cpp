/*
 * Keeps a shared list of the living renderers and draws the active ones from back to front.
 * Construction appends to the list and destruction removes from it, so a renderer's position there
 * stands for its age. DrawAll clears the screen, then sets the painter's view for each renderer
 * just before its Draw.
 */
#include "engine/draw/renderer.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

struct Renderers {
    std::vector<Renderer*> all;
};

}  // namespace

Renderer::Renderer(Space space) : m_space(space) {
    State<Renderers>().all.push_back(this);
}

Renderer::~Renderer() {
    std::erase(State<Renderers>().all, this);
}

void Renderer::MakeYoungest() {
    // Age is the place in the list, so moving to the end is enough.
    std::erase(State<Renderers>().all, this);
    State<Renderers>().all.push_back(this);
}

std::vector<Renderer*> Renderer::InDrawingOrder() {
    const std::vector<Renderer*>& all = State<Renderers>().all;
    std::vector<std::tuple<Space, int, std::size_t>> order;
    order.reserve(all.size());
    for (std::size_t age = 0; age < all.size(); ++age) {
        if (all[age]->IsActiveAndEnabled()) order.emplace_back(all[age]->m_space, all[age]->TotalOrder(), age);
    }
    // Tuples compare by space, then order, then age. World is declared before Screen, so it sorts
    // behind. Ages are unique, so no two entries tie.
    std::sort(order.begin(), order.end());

    std::vector<Renderer*> sorted;
    sorted.reserve(order.size());
    for (const auto& [space, totalOrder, age] : order) sorted.push_back(all[age]);
    return sorted;
}

void Renderer::DrawAll(Painter& painter) {
    const Ref<Camera> camera = Camera::Main();
    const Affine worldView = camera ? camera->WorldToScreen() : Affine();
    painter.Clear(camera ? camera->background : Camera::kDefaultBackground);
    for (Renderer* renderer : InDrawingOrder()) {
        const Space space = renderer->m_space;
        if (space == Space::World && !camera) continue;
        painter.view = space == Space::World ? worldView : Affine();
        Guard([&] { renderer->Draw(painter); });
    }
}

int Renderer::TotalOrder() const {
    int total = sortingOrder;
    // An order of 1 on an object with offset 2, under a parent with offset 10, gives 13.
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) total += object->sortingOffset;
    return total;
}

}  // namespace engine
