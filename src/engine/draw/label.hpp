#pragma once

#include <string>
#include <utility>

#include "engine/draw/renderer.hpp"

namespace engine {

/// One line of outlined text, centred on its object.
class Label final : public Renderer {
public:
    TextStyle style;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    void Draw(Painter& painter) override;

    std::string m_text;
};

}  // namespace engine
