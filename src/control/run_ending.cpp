// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <array>
#include <cstdio>
#include <utility>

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

// "FILE: ", "FILE, line N: " or nothing.
std::string where(const RunEnding& ending) {
  if (ending.file.empty()) return {};
  std::string place = shownBytes(ending.file);
  if (ending.line > 0) place += ", line " + std::to_string(ending.line);
  return place + ": ";
}

std::string errorText(const RunEnding& ending) {
  std::string text = "error " + std::to_string(toInt(ending.code)) + ": ";
  text += errorMeaning(ending.code);
  if (!ending.note.empty()) ((text += " (") += ending.note) += ")";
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
      return where(ending) + "bad colour \"" + shownBytes(ending.colour) + "\"";
    case Kind::missingBulletin:
      return where(ending) + "bulletin not found or empty";
    case Kind::missingConfiguration:
      return where(ending) + "configuration not found or empty";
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

std::string shownBytes(std::string_view bytes) {
  std::string out;
  for (unsigned char byte : bytes) {
    if (byte >= 0x20 && byte != 0x7f) {
      out += static_cast<char>(byte);
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out;
}

RunEnding failedEnding(ErrorCode code, std::string file, int line, std::string note) {
  RunEnding made = ending(RunEnding::Kind::failed, std::move(file), line);
  made.code = code;
  made.note = std::move(note);
  return made;
}

RunEnding badColourEnding(std::string file, int line, std::string colour) {
  RunEnding made = ending(RunEnding::Kind::badColour, std::move(file), line);
  made.colour = std::move(colour);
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
