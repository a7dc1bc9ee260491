/*
 * Lends out copies of a model and takes them back for reuse. Each copy is a list node that sits
 * among the idle or the used ones, and a map finds the node by its handle. Splicing moves nodes
 * between the lists without invalidating the iterators the map holds.
 */
#include "core/pool/pool.hpp"

#include <stdexcept>

#include "core/pool/pool_manager.hpp"

namespace game {

PoolBase::PoolBase(PoolManager& manager, PoolId id, Template model)
    : m_manager(manager), m_id(std::move(id)), m_model(std::move(model)) {
    if (!m_model) throw std::invalid_argument("Model of pool cannot null");
}

// Copies in use count too: with 3 existing, 5 adds two and 2 adds none.
void PoolBase::Prewarm(int number) {
    while (CountAll() < number) AddIdle();
}

const PoolBase::Instance& PoolBase::Take() {
    // Copies destroyed while idle are dropped only when they reach the front; until then the
    // counts include them.
    while (!m_listNotUsing.empty() && (!m_listNotUsing.front().handle || m_listNotUsing.front().handle->IsDoomed())) {
        m_listAll.erase(m_listNotUsing.front().handle);
        m_listNotUsing.pop_front();
    }
    if (m_listNotUsing.empty()) AddIdle();

    m_listUsing.splice(m_listUsing.end(), m_listNotUsing, m_listNotUsing.begin());
    Instance& instance = m_listUsing.back();
    instance.inUse = true;
    instance.object->SetActive(true);
    return instance;
}

bool PoolBase::Return(const Ref<engine::Tracked>& handle) {
    const auto found = m_listAll.find(handle);
    // The splice below needs a node that is in m_listUsing, so an idle one must stop here.
    if (found == m_listAll.end() || !found->second->inUse) return false;
    const List::iterator instance = found->second;
    // Destroyed while in use: its records go, and nothing joins the idle list.
    if (!handle) {
        m_listAll.erase(found);
        m_listUsing.erase(instance);
        return false;
    }
    m_listNotUsing.splice(m_listNotUsing.end(), m_listUsing, instance);
    instance->inUse = false;
    instance->object->SetActive(false);
    return true;
}

void PoolBase::ReturnLater(const Ref<engine::Tracked>& handle, float delay, bool timeScale) {
    m_manager.AddActionDelay(ActionDelayData::After(delay, !timeScale, {this, [this, handle] { Return(handle); }}));
}

void PoolBase::AddIdle() {
    SceneObject& object =
        m_model.Instantiate(m_parentWhenInstantiate.Get(), [](SceneObject& root) { root.SetActive(false); });
    Ref<engine::Tracked> handle;
    try {
        handle = HandleOf(object);
    } catch (...) {
        object.DestroyNow();  // A model without the component would otherwise leave a copy at every try.
        throw;
    }
    const auto instance = m_listNotUsing.insert(m_listNotUsing.end(), {std::move(handle), object});
    m_listAll.emplace(instance->handle, instance);
}

}  // namespace game
