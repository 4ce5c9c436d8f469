// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "terminal_session.h"
#include "virtual_screen.h"

namespace tintwell::e2e {

// The palette index that a text colour of the program shows as: the dark
// colours as the terminal's eight base colours, the light ones as their bright
// versions.
int terminalColour(int textColour);

inline constexpr std::string_view bar = "\u2502";
inline constexpr std::string_view thankYou = "Thank you for using TINTWELL!";
inline constexpr std::string_view creditPhrase =
    "Another fine product from Venmorrow Bytecraft Works";

// Lines joined, each ending in CR LF.
std::string crlfLines(std::initializer_list<std::string_view> lines);

std::string repeated(std::string_view piece, int times);

class WorkFolder;
// tintwell.cfg of these lines, and news.txt, a one-line bulletin, beside it.
void writeEntries(const WorkFolder& folder, std::initializer_list<std::string_view> lines);
// A configuration of one entry, news.txt to news.ans in red, with its one-line bulletin.
void writeOneEntry(const WorkFolder& folder);

// The screen shows `utf8Text` from (row, column) on.
::testing::AssertionResult showsAt(const VirtualScreen& screen, int row, int column,
                                   std::string_view utf8Text);

// Every cell of columns first to last of a row has these colours.
::testing::AssertionResult colouredAs(const VirtualScreen& screen, int row, int first, int last,
                                      int foreground, int background);

// Rows 2 to 7 hold the banner: light green, light cyan and light magenta bands on blue.
void expectColourBanner(const VirtualScreen& screen);

// Rows 19 to 23 hold the bars in yellow on light grey, row 21 the credit line in
// magenta on light grey where it came to rest.
void expectColourClosingBand(const VirtualScreen& screen);

// Presses `key` every `interval` seconds once `startWhen` holds, so every wait
// of the run is cut short. Returns the tick; `pressed` collects what was typed.
TerminalSession::Tick keepPressing(std::string& pressed, double interval = 0.15,
                                   std::function<bool(const VirtualScreen&)> startWhen = {});

// Runs the program to its end with a key every 0.15 s from the moment it has taken
// over the terminal, so that no wait holds the test up; fails when it timed out.
::testing::AssertionResult runWithWaitsCut(TerminalSession& session);

// The options of a run whose waits are not what the test is about: -n skips them
// (every screen is still drawn).
SessionOptions withoutWaits(SessionOptions options = {});

// Runs the program to its end; fails when it timed out.
::testing::AssertionResult runToItsEnd(TerminalSession& session);

// The program has hidden the cursor, so it has taken over the terminal and a key
// typed now is not echoed.
std::function<bool(const VirtualScreen&)> terminalTakenOver();

// The terminal's modes are as they were before the run: echo and line editing on.
void expectModesRestored(const TerminalSession& session);

// The closing screen's thank-you line is on screen at this row.
std::function<bool(const VirtualScreen&)> thankYouShownOn(int row);

}  // namespace tintwell::e2e
