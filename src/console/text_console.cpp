// Placeholder until the module is built.
#include "console/text_console.h"
#include "platform/display.h"
namespace tintwell {
TextConsole::TextConsole(Display& display) : display_(display) {}
void TextConsole::clearScreen() {}
void TextConsole::locate(int, int) {}
void TextConsole::setColour(int, int) {}
void TextConsole::printText(std::string_view) {}
void TextConsole::printLine(std::string_view) {}
void TextConsole::printIntegerLine(std::int16_t) {}
void TextConsole::tabTo(int) {}
void TextConsole::present() { display_.show(cells_); }
std::uint8_t TextConsole::currentAttribute() const { return 7; }
}
