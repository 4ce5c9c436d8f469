// SPDX-License-Identifier: MIT
#include "platform/sdl_audio_library.h"

#include <dlfcn.h>

namespace tintwell {
namespace {

// The pointer type comes from the member passed in, so the compiler cannot tell when a name is
// paired with the wrong member of the same type.
template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::optional<SdlAudioLibrary> SdlAudioLibrary::load(const char* file) {
  // RTLD_NOW makes an unresolved function symbol fail here, not at a later call from the sound
  // thread.
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  SdlAudioLibrary sdl;
  // The chain stops at the first missing name and leaves the later members null, so a partly
  // filled table must not be returned.
  const bool complete = lookUp(library, "SDL_LogSetOutputFunction", sdl.logSetOutputFunction) &&
                        lookUp(library, "SDL_SetHint", sdl.setHint) &&
                        lookUp(library, "SDL_InitSubSystem", sdl.initSubSystem) &&
                        lookUp(library, "SDL_QuitSubSystem", sdl.quitSubSystem) &&
                        lookUp(library, "SDL_WasInit", sdl.wasInit) &&
                        lookUp(library, "SDL_Quit", sdl.quit) &&
                        lookUp(library, "SDL_OpenAudioDevice", sdl.openAudioDevice) &&
                        lookUp(library, "SDL_PauseAudioDevice", sdl.pauseAudioDevice) &&
                        lookUp(library, "SDL_CloseAudioDevice", sdl.closeAudioDevice);
  // The handle is dropped without dlclose, which would leave the returned pointers dangling.
  if (complete) return sdl;
  dlclose(library);
  return std::nullopt;
}

}  // namespace tintwell
