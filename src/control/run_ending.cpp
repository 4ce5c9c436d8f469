// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <array>
#include <utility>

#include "core/diagnostic.h"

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

Diagnostic placeOf(const std::string& file, int line) {
  if (line > 0) return Diagnostic(file, ", line ", line, ": ");
  return Diagnostic(file, ": ");
}

// "FILE: ", "FILE, line N: " or nothing; with the entry's configuration line in
// front where the ending has one and does not name that line already.
Diagnostic where(const RunEnding& ending) {
  Diagnostic place;
  const bool lineNamed = ending.file == ending.entryConfiguration && ending.line > 0;
  if (ending.entryLine > 0 && !lineNamed)
    place = placeOf(ending.entryConfiguration, ending.entryLine);
  if (!ending.file.empty()) place = Diagnostic(place, placeOf(ending.file, ending.line));
  return place;
}

// The text, and the ending's note in parentheses after it.
Diagnostic noted(const Diagnostic& text, const RunEnding& ending) {
  if (ending.note.empty()) return text;
  return Diagnostic(text, " (", ending.note, ")");
}

Diagnostic errorText(const RunEnding& ending) {
  return noted(Diagnostic("error ", toInt(ending.code), ": ", errorMeaning(ending.code)), ending);
}

// The colour as written (a background without the spaces around it), and the name
// it was likely meant as.
Diagnostic badColourText(const RunEnding& ending) {
  const bool background = ending.colourField == ColourField::background;
  const std::string_view colour = background ? stripSpaces(ending.colour) : ending.colour;
  const Diagnostic text = background ? Diagnostic("bad background colour \"", colour, "\"")
                                     : Diagnostic("bad colour \"", colour, "\"");
  if (auto meant = suggestColourName(colour, ending.colourField))
    return Diagnostic(text, " (did you mean \"", *meant, "\"?)");
  return text;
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

Diagnostic stderrMessage(const RunEnding& ending) {
  using Kind = RunEnding::Kind;
  switch (ending.kind) {
    case Kind::complete:
      return {};
    case Kind::failed:
      return Diagnostic(where(ending), errorText(ending));
    case Kind::badColour:
      return Diagnostic(where(ending), noted(badColourText(ending), ending));
    case Kind::missingBulletin:
      return Diagnostic(where(ending), noted(Diagnostic("bulletin not found or empty"), ending));
    case Kind::missingConfiguration:
      return Diagnostic(where(ending),
                        noted(Diagnostic("configuration not found or empty"), ending));
    case Kind::interrupted:
      return Diagnostic("ended by signal ", ending.signalNumber);
  }
  return {};
}

std::string stderrLine(const RunEnding& ending) {
  return stderrMessage(ending).line();
}

}  // namespace tintwell
