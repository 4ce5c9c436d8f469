// SPDX-License-Identifier: MIT
// A stand-in for the sound library, loaded in its place (LD_LIBRARY_PATH) to act
// as a sound system that misbehaves. TINTWELL_STAND_IN names how:
//   hang-init, hang-open, hang-close  never return from that call;
//   slow-init                          takes 10 s to start, then writes init-returned;
//   chatter                            writes a line to fds 1 and 2 in every call.
// Otherwise each call works and no sample is ever asked for.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using AudioDeviceId = std::uint32_t;

namespace {

bool behaves(const char* way) {
  const char* chosen = std::getenv("TINTWELL_STAND_IN");
  return chosen != nullptr && std::strcmp(chosen, way) == 0;
}

void chatter(const char* call) {
  if (!behaves("chatter")) return;
  for (int fd = 1; fd <= 2; ++fd) {
    const char* pieces[] = {"stand-in says: ", call, "\n"};
    for (const char* piece : pieces)
      if (write(fd, piece, std::strlen(piece)) < 0) return;
  }
}

void hangIf(const char* way) {
  if (!behaves(way)) return;
  for (;;) sleep(1000);
}

}  // namespace

extern "C" {

void SDL_LogSetOutputFunction(void*, void*) {
  chatter("log");
}

int SDL_SetHint(const char*, const char*) {
  chatter("hint");
  return 1;
}

int SDL_InitSubSystem(std::uint32_t) {
  chatter("init");
  hangIf("hang-init");
  if (behaves("slow-init")) {
    sleep(10);
    const int marker = open("init-returned", O_WRONLY | O_CREAT, 0644);
    if (marker >= 0) close(marker);
  }
  return 0;
}

void SDL_QuitSubSystem(std::uint32_t) {
  chatter("quit subsystem");
}

std::uint32_t SDL_WasInit(std::uint32_t) {
  chatter("was init");
  return 0;
}

void SDL_Quit() {
  chatter("quit");
}

AudioDeviceId SDL_OpenAudioDevice(const char*, int, const void*, void*, int) {
  chatter("open");
  hangIf("hang-open");
  return 1;
}

void SDL_PauseAudioDevice(AudioDeviceId, int) {
  chatter("pause");
}

void SDL_CloseAudioDevice(AudioDeviceId) {
  chatter("close");
  hangIf("hang-close");
}

}  // extern "C"
