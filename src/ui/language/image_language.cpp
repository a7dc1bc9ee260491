/*
 * Shows the picture that belongs to a key. CanDraw turns down a destroyed component or an empty
 * key, which leaves the shown picture alone. SetKey redraws at once, whatever m_updateOnAwake
 * says.
 */
#include "ui/language/image_language.hpp"

#include "ui/language/language_manager.hpp"

namespace game {

void LocalisedPicture::SetKey(std::string key) {
    m_key = std::move(key);
    UpdateImage();
}

bool LocalisedPicture::CanDraw(std::string_view kind) const {
    if (IsDestroyed(kind)) return false;
    if (m_key.empty()) Log::Info("Chưa nhập key cho image này: " + GetObject().name);
    return !m_key.empty();
}

void ImageLanguage::Redraw() {
    if (CanDraw("Image")) ImageAttached().sprite = LanguageManager::GetSpriteUI(m_key);
}

void RawImageLanguage::Redraw() {
    if (CanDraw("RawImage")) ImageAttached().texture = LanguageManager::GetTextureUI(m_key);
}

}  // namespace game
