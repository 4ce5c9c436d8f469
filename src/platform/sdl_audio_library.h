// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>

namespace tintwell {

// The file name under which SDL2's shared library is installed.
inline constexpr const char* sdlLibraryFile = "libSDL2-2.0.so.0";

// The few SDL2 functions the tone output calls, looked up in its shared library at
// run time: the program does not link SDL2, so a run that sounds no tone never
// loads it, and a machine without it runs silent. Once loaded, the library stays
// loaded until the process ends.
struct SdlAudioLibrary {
  decltype(&SDL_LogSetOutputFunction) logSetOutputFunction = nullptr;
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_WasInit) wasInit = nullptr;
  decltype(&SDL_Quit) quit = nullptr;
  decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;

  // Nothing when the library cannot be loaded or lacks one of the functions.
  static std::optional<SdlAudioLibrary> load(const char* file = sdlLibraryFile);
};

}  // namespace tintwell
