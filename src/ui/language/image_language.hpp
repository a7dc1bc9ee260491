#pragma once

#include "engine/ui/image.hpp"
#include "ui/language/localised_component.hpp"

namespace game {

/// Base of the components that keep a localised picture on their object. If the key has none, the picture is cleared.
class LocalisedPicture : public LocalisedComponent {
public:
    void UpdateImage() { Redraw(); }
    void SetKey(std::string key);

protected:
    /// If not, the reason is logged.
    bool CanDraw(std::string_view kind) const;
};

/// For an image, from the table of sprites.
class ImageLanguage final : public LocalisedPicture {
public:
    engine::Image& ImageAttached() const { return *GetObject().Get<engine::Image>(); }
    const engine::Sprite& sprite() const { return ImageAttached().sprite; }

private:
    void Redraw() override;
};

/// For a raw image, from the table of textures.
class RawImageLanguage final : public LocalisedPicture {
public:
    engine::RawImage& ImageAttached() const { return *GetObject().Get<engine::RawImage>(); }
    const engine::Sprite& Texture() const { return ImageAttached().texture; }

private:
    void Redraw() override;
};

}  // namespace game
