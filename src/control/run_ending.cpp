// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <array>
#include <utility>
#include <variant>

#include "core/diagnostic.h"

namespace tintwell {
namespace {

// Gives each kind of RunEnding its exit status and its message for stderr. The two visitors,
// exitStatusOf and stderrMessage, let overload resolution pick the statusOf or messageOf for the
// kind held, so a new kind needs one of each before this compiles. A message is put together from
// front to back: the place, the text, then the note in parentheses. The table supplies the words
// for an error code, and the count in its type has to grow with its rows.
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
Diagnostic where(const std::string& file, int line, const EntryPlace& entry = {}) {
  Diagnostic place;
  const bool lineNamed = file == entry.configuration && line > 0;
  if (entry.line > 0 && !lineNamed) place = placeOf(entry.configuration, entry.line);
  if (!file.empty()) place = Diagnostic(place, placeOf(file, line));
  return place;
}

// The text, and the ending's note in parentheses after it.
Diagnostic noted(const Diagnostic& text, const std::string& note) {
  if (note.empty()) return text;
  return Diagnostic(text, " (", note, ")");
}

// The colour as written (a background without the spaces around it), and the name
// it was likely meant as.
Diagnostic badColourText(const BadColour& bad) {
  const bool background = bad.field == ColourField::background;
  const std::string_view colour = background ? stripSpaces(bad.colour) : bad.colour;
  const Diagnostic text = background ? Diagnostic("bad background colour \"", colour, "\"")
                                     : Diagnostic("bad colour \"", colour, "\"");
  // For "blu" with "blue" suggested the text ends in (did you mean "blue"?); the ending's own note
  // then follows in a second pair of parentheses.
  if (auto meant = suggestColourName(colour, bad.field))
    return Diagnostic(text, " (did you mean \"", *meant, "\"?)");
  return text;
}

int statusOf(const RunComplete&) {
  return exitComplete;
}
int statusOf(const RunFailed& failed) {
  // The error code is the status as it stands, with no offset.
  return toInt(failed.code);
}
int statusOf(const BadColour&) {
  return exitAlert;
}
int statusOf(const MissingBulletin&) {
  return exitAlert;
}
int statusOf(const MissingConfiguration&) {
  return exitAlert;
}
int statusOf(const RunInterrupted& interrupted) {
  // Signal 15 gives 143, the status a shell reports for a process ended by it.
  return 128 + interrupted.signalNumber;
}

Diagnostic messageOf(const RunComplete&) {
  // Run::messages takes an empty message to mean that there is nothing to tell, so a complete run
  // must give one.
  return {};
}
Diagnostic messageOf(const RunFailed& failed) {
  const Diagnostic error("error ", toInt(failed.code), ": ", errorMeaning(failed.code));
  return Diagnostic(where(failed.file, failed.line, failed.entry), noted(error, failed.note));
}
Diagnostic messageOf(const BadColour& bad) {
  // No entry is passed, since file and line are already those of the configuration.
  return Diagnostic(where(bad.file, bad.line), noted(badColourText(bad), bad.note));
}
Diagnostic messageOf(const MissingBulletin& missing) {
  return Diagnostic(where(missing.file, 0, missing.entry),
                    noted(Diagnostic("bulletin not found or empty"), missing.note));
}
Diagnostic messageOf(const MissingConfiguration& missing) {
  return Diagnostic(where(missing.file, 0),
                    noted(Diagnostic("configuration not found or empty"), missing.note));
}
Diagnostic messageOf(const RunInterrupted& interrupted) {
  return Diagnostic("ended by signal ", interrupted.signalNumber);
}

}  // namespace

int exitStatusOf(const RunEnding& ending) {
  return std::visit([](const auto& kind) { return statusOf(kind); }, ending);
}

std::string_view errorMeaning(ErrorCode code) {
  for (const auto& [known, meaning] : meanings)
    if (known == code) return meaning;
  // Reached for a code that has no row in the table.
  return "unknown error";
}

Diagnostic stderrMessage(const RunEnding& ending) {
  return std::visit([](const auto& kind) { return messageOf(kind); }, ending);
}

std::string stderrLine(const RunEnding& ending) {
  return stderrMessage(ending).line();
}

}  // namespace tintwell
