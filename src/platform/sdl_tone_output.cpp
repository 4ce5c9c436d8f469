// Placeholder until the module is built.
#include "platform/sdl_tone_output.h"
namespace tintwell {
struct SdlToneOutput::Device {};
SdlToneOutput::SdlToneOutput() = default;
SdlToneOutput::~SdlToneOutput() = default;
void SdlToneOutput::queue(std::uint16_t, std::uint16_t) {}
void SdlToneOutput::silence() {}
}
