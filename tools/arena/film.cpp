/*
 * Keeps a picture of every fifteenth frame, the first included, and pastes up to 24 of them on one
 * sheet in rows of eight.
 */
#include "film.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int kFramesPerPicture = 15;
constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr int kGap = 4;

}  // namespace

void Film::NoteFrame() {
    if (m_frames++ % kFramesPerPicture == 0) m_pictures.push_back(engine::Picture::OfScreen());
}

void Film::Save(const std::filesystem::path& path) const {
    const int taken = static_cast<int>(m_pictures.size());
    const int shown = std::min(taken, kColumns * kRows);
    const int width = m_pictures.at(0).Width() + kGap;
    const int height = m_pictures.at(0).Height() + kGap;

    engine::Picture sheet(kColumns * width - kGap, kRows * height - kGap);
    for (int place = 0; place < shown; ++place) {
        // With 49 taken and 24 shown, place 1 gives 48 / 23 = 2 and place 23 gives 48, the last.
        // The max keeps a lone picture from dividing by zero.
        const auto index = static_cast<std::size_t>(place * (taken - 1) / std::max(shown - 1, 1));
        sheet.Paste(m_pictures[index], place % kColumns * width, place / kColumns * height);
    }
    sheet.SavePng(path);
}

}  // namespace game
