// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <array>
#include <utility>

#include "core/shown_bytes.h"

namespace tintwell {
namespace {

constexpr std::array<std::pair<ErrorCode, std::string_view>, 17> meanings = {{
    {ErrorCode::illegalFunctionCall, "illegal function call"},
    {ErrorCode::outOfMemory, "out of memory"},
    {ErrorCode::outOfStringSpace, "out of string space"},
    {ErrorCode::badFileNameOrNumber, "bad file name or number"},
    {ErrorCode::fileNotFound, "file not found"},
    {ErrorCode::fileAlreadyOpen, "file already open"},
    {ErrorCode::deviceIoError, "device I/O error"},
    {ErrorCode::diskFull, "disk full"},
    {ErrorCode::inputPastEndOfFile, "input past end of file"},
    {ErrorCode::badFileName, "bad file name"},
    {ErrorCode::tooManyFiles, "too many files"},
    {ErrorCode::deviceUnavailable, "device unavailable"},
    {ErrorCode::permissionDenied, "permission denied"},
    {ErrorCode::diskNotReady, "disk not ready"},
    {ErrorCode::diskMediaError, "disk-media error"},
    {ErrorCode::pathFileAccessError, "path/file access error"},
    {ErrorCode::pathNotFound, "path not found"},
}};

std::string placeOf(const std::string& file, int line) {
  std::string place = shownBytes(file);
  if (line > 0) place += ", line " + std::to_string(line);
  return place + ": ";
}

// "FILE: ", "FILE, line N: " or nothing; with the entry's configuration line in
// front where the ending has one and does not name that line already.
std::string where(const RunEnding& ending) {
  std::string place;
  const bool lineNamed = ending.file == ending.entryConfiguration && ending.line > 0;
  if (ending.entryLine > 0 && !lineNamed)
    place = placeOf(ending.entryConfiguration, ending.entryLine);
  if (!ending.file.empty()) place += placeOf(ending.file, ending.line);
  return place;
}

// The text, and the ending's note in parentheses after it.
std::string noted(std::string text, const RunEnding& ending) {
  if (!ending.note.empty()) ((text += " (") += ending.note) += ")";
  return text;
}

std::string errorText(const RunEnding& ending) {
  return noted(
      "error " + std::to_string(toInt(ending.code)) + ": " + std::string(errorMeaning(ending.code)),
      ending);
}

// The colour as written (a background without the spaces around it), and the name
// it was likely meant as.
std::string badColourText(const RunEnding& ending) {
  const bool background = ending.colourField == ColourField::background;
  std::string colour = ending.colour;
  if (background) {
    colour.erase(0, colour.find_first_not_of(' '));
    colour.erase(colour.find_last_not_of(' ') + 1);
  }
  std::string text = background ? "bad background colour \"" : "bad colour \"";
  (text += shownBytes(colour)) += "\"";
  if (auto meant = suggestColourName(colour, ending.colourField))
    ((text += " (did you mean \"") += *meant) += "\"?)";
  return text;
}

std::string body(const RunEnding& ending) {
  using Kind = RunEnding::Kind;
  switch (ending.kind) {
    case Kind::complete:
      return {};
    case Kind::failed:
      return where(ending) + errorText(ending);
    case Kind::badColour:
      return where(ending) + noted(badColourText(ending), ending);
    case Kind::missingBulletin:
      return where(ending) + noted("bulletin not found or empty", ending);
    case Kind::missingConfiguration:
      return where(ending) + noted("configuration not found or empty", ending);
    case Kind::interrupted:
      return "ended by signal " + std::to_string(ending.signalNumber);
  }
  return {};
}

RunEnding ending(RunEnding::Kind kind, std::string file, int line = 0) {
  RunEnding made;
  made.kind = kind;
  made.file = std::move(file);
  made.line = line;
  return made;
}

}  // namespace

RunEnding failedEnding(ErrorCode code, std::string file, int line, std::string note) {
  RunEnding made = ending(RunEnding::Kind::failed, std::move(file), line);
  made.code = code;
  made.note = std::move(note);
  return made;
}

RunEnding badColourEnding(std::string file, int line, std::string colour, ColourField field,
                          std::string note) {
  RunEnding made = ending(RunEnding::Kind::badColour, std::move(file), line);
  made.colour = std::move(colour);
  made.colourField = field;
  made.note = std::move(note);
  return made;
}

RunEnding missingBulletinEnding(std::string file) {
  return ending(RunEnding::Kind::missingBulletin, std::move(file));
}

RunEnding missingConfigurationEnding(std::string file) {
  return ending(RunEnding::Kind::missingConfiguration, std::move(file));
}

RunEnding interruptedEnding(int signalNumber) {
  RunEnding made = ending(RunEnding::Kind::interrupted, {});
  made.signalNumber = signalNumber;
  return made;
}

int exitStatusOf(const RunEnding& ending) {
  using Kind = RunEnding::Kind;
  switch (ending.kind) {
    case Kind::complete:
      return exitComplete;
    case Kind::failed:
      return toInt(ending.code);
    case Kind::badColour:
    case Kind::missingBulletin:
    case Kind::missingConfiguration:
      return exitAlert;
    case Kind::interrupted:
      return 128 + ending.signalNumber;
  }
  return exitInternalFault;
}

std::string_view errorMeaning(ErrorCode code) {
  for (const auto& [known, meaning] : meanings)
    if (known == code) return meaning;
  return "unknown error";
}

std::string stderrLine(const RunEnding& ending) {
  const std::string text = body(ending);
  return text.empty() ? text : "tintwell: " + text + "\n";
}

}  // namespace tintwell
