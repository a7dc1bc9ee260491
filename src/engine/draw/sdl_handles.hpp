/*
 * Gives SDL's windows, renderers, surfaces and textures unique owners, which hand them to the
 * matching SDL function when they are let go.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// The function is part of the type, so a handle stores no pointer to it.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

}  // namespace engine
