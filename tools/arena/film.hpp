#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/picture.hpp"

namespace game {

/// Pictures of a duel, for a contact sheet.
class Film {
public:
    /// To be called after each frame; it keeps a few a second.
    void NoteFrame();
    /// Moments spread evenly from the first to the last.
    void Save(const std::filesystem::path& path) const;

private:
    std::vector<engine::Picture> m_pictures;
    int m_frames = 0;
};

}  // namespace game
