/*
 * Turns a builder function into a live tree of objects. Register stores a template with its
 * builder as a resource; one that holds just a path looks that resource up on each Instantiate and
 * hands the work over to it. SceneObject::Create then runs the builder and `prepare` before
 * anything in the tree wakes.
 */
#include "engine/scene/template.hpp"

#include "engine/assets/assets.hpp"
#include "engine/assets/resources.hpp"

namespace engine {

void Template::Register(std::string_view path, Builder builder) {
    Resources::Register(path, Template(std::string(path), std::move(builder)));
}

Template Template::Find(std::string_view path) {
    const auto found = Resources::Load<Template>(path);
    return found ? *found : Template();
}

std::vector<Template> Template::FindAll(std::string_view folder) {
    std::vector<Template> all;
    for (const auto& found : Resources::LoadAll<Template>(folder)) all.push_back(*found);
    return all;
}

SceneObject& Template::Instantiate(SceneObject* parent, const Builder& prepare) const {
    if (!*this) throw NullReference("An empty template was instantiated");
    if (!m_builder) {
        const auto registered = Resources::Load<Template>(m_name);
        if (!registered) throw AssetError(m_name, "no template is registered there");
        return registered->Instantiate(parent, prepare);
    }
    // The path "enemies/bat" gives a root named bat; without a slash, rfind gives npos, which plus
    // 1 wraps to 0 and keeps the whole name.
    return SceneObject::Create(m_name.substr(m_name.rfind('/') + 1), parent, [&](SceneObject& root) {
        m_builder(root);
        if (prepare) prepare(root);
    });
}

SceneObject& Template::InstantiateAt(Vec2 position, float angle) const {
    return Instantiate(nullptr, [&](SceneObject& root) {
        root.transform.SetPosition(position);
        root.transform.SetAngle(angle);
    });
}

}  // namespace engine
