/*
 * Holds the parts of the drawing backend that need no particular target: texture serials, the clip
 * stack, a plain sleep and image files. Clip changes reach the target through the virtual
 * ApplyClip, and packed texels are handed to CreateTexture as RGBA bytes. Images read from a file
 * or from memory both pass through FromSurface, which brings them to one RGBA layout.
 */
#include "engine/render/backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace eng::render {

std::uint64_t Texture::NextSerial() {
  // The atomic increment keeps serials distinct even when textures are made on several threads.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void Backend::WaitForEvents(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Backend::PushClip(const RectI& rect) {
  // Stores the finished intersection, so PopClip only has to reapply the entry below.
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  ApplyClip(&clips_.back());
}

void Backend::PopClip() {
  if (clips_.empty()) {
    log::Warning("render: PopClip without a matching PushClip");
    return;
  }
  clips_.pop_back();
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

bool Backend::SaveFramePng(const std::filesystem::path& path) { return SavePng(ReadFrame(), path); }

TexturePtr Backend::CreateTextureFromTexels(std::unique_ptr<std::uint32_t[]> texels, int width, int height,
                                            bool smooth) {
  if (!texels || width < 1 || height < 1) return CreateTexture(Pixels{}, smooth);
  Pixels pixels = Pixels::Make(width, height);
  const std::size_t n = static_cast<std::size_t>(width) * height;
  std::uint8_t* out = pixels.rgba.data();
  for (std::size_t i = 0; i < n; ++i, out += 4) {
    // Shifts work on the value, so the machine's byte order does not matter: 0x80FF4020 becomes
    // the bytes FF 40 20 80.
    const std::uint32_t t = texels[i];
    out[0] = static_cast<std::uint8_t>(t >> 16);
    out[1] = static_cast<std::uint8_t>(t >> 8);
    out[2] = static_cast<std::uint8_t>(t);
    out[3] = static_cast<std::uint8_t>(t >> 24);
  }
  return CreateTexture(pixels, smooth);
}

namespace {

// The pixels as an RGBA32 surface that borrows them (no copy).
SDL_Surface* WrapPixels(const Pixels& pixels) {
  // The surface must be freed before the pixels go away; SDL_FreeSurface leaves borrowed memory
  // alone.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                            pixels.width, pixels.height, 32, pixels.width * 4,
                                            SDL_PIXELFORMAT_RGBA32);
}

Pixels FromSurface(SDL_Surface* surface) {
  Pixels out;
  if (!surface) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return out;
  out = Pixels::Make(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad rows, making pitch larger than w * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

bool SavePng(const Pixels& pixels, const std::filesystem::path& path) {
  // WrapPixels passes SDL only a pointer and dimensions, so a buffer shorter than width * height *
  // 4 would be read past its end.
  if (pixels.Empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    log::Error("render: no pixels to write to " + path.string());
    return false;
  }
  SDL_Surface* surface = WrapPixels(pixels);
  if (!surface) {
    log::Error(std::string("render: cannot wrap pixels: ") + SDL_GetError());
    return false;
  }
  std::error_code ec;
  // An error here is not reported by itself; if the directory is missing, the write below fails
  // and logs.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) log::Error("render: cannot write " + path.string() + ": " + IMG_GetError());
  return ok;
}

Pixels LoadImageFile(const std::filesystem::path& path) {
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  if (!surface) {
    log::Error("render: cannot read image " + path.string() + ": " + IMG_GetError());
    return {};
  }
  Pixels out = FromSurface(surface);
  SDL_FreeSurface(surface);
  return out;
}

Pixels DecodeImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    log::Error("render: cannot decode an empty image");
    return {};
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes IMG_Load_RW close rw, on failure too, so it must not be closed again here.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    log::Error(std::string("render: cannot decode image: ") + IMG_GetError());
    return {};
  }
  Pixels out = FromSurface(surface);
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace eng::render
