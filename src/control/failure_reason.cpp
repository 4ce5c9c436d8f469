// SPDX-License-Identifier: MIT
#include "control/failure_reason.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "convert/file_questions.h"
#include "convert/name_resolution.h"
#include "core/shown_bytes.h"

namespace tintwell {
namespace {

// Words the cause of a failure for the operator, as a short phrase that others put into their
// messages. failureReason tests the parts of a FailureCause in a fixed order and the first that
// applies gives the phrase, worded by one of the helpers before it. lineMistake judges only by the
// text of a configuration line, while missingBulletinReason goes back to the file system to see
// what stands at the name. All three return an empty string when they have nothing to add.
std::string quoted(std::string_view text) {
  return "\"" + shownBytes(text) + "\"";
}

// The refused bytes, as a name rule's reason lists them.
std::string refusedBytes() {
  std::string listed;
  // A space follows each byte, the last one too, so the closing words join on with no separator of
  // their own.
  for (const char byte : forbiddenNameBytes) (listed += byte) += ' ';
  return listed + "and control bytes";
}

std::string nameRuleReason(const FailureCause& cause) {
  switch (cause.nameRule) {
    case NameRule::none:
      return {};
    case NameRule::forbiddenByte:
      return "a name may not hold " + quoted(std::string_view(&cause.byte, 1)) + "; refused are " +
             refusedBytes();
    case NameRule::leadingDot:
      return "a name may not begin with a dot";
    case NameRule::secondDot:
      return "a name may hold one dot at most";
    case NameRule::aboveRoot:
      return "\"..\" would climb above the root";
    case NameRule::tooLong:
      return "a name may be " + std::to_string(longestName) + " bytes at most";
    case NameRule::drive:
      return "there are no drive letters here";
  }
  return {};
}

// The system's own words for its error, as the rest of a sentence.
std::string systemWords(int error) {
  std::string text = std::strerror(error);
  // Lowers the first letter only when a small one follows: "Is a directory" becomes "is a
  // directory", but words that open with an acronym keep its capitals. The size test guards
  // text[1], and the casts keep a negative char out of the ctype calls, where it would be
  // undefined.
  if (text.size() > 1 && std::islower(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// An open that finds no device says so for a FIFO with no reader too, which the
// words alone do not tell.
std::string systemReason(int error) {
  std::string text = systemWords(error);
  if (error == ENXIO) text += ": a FIFO that no process reads, or a device that is not there";
  return text;
}

// What the program found the output to be, after the system's words for the open.
std::string foundReason(int error, std::string_view found) {
  // With error 0 no system call failed, and strerror would put words for success in front of the
  // finding.
  if (error == 0) return std::string(found);
  return systemWords(error) + ": " + std::string(found);
}

std::string clashReason(std::string_view clash, std::string_view configuration,
                        std::string_view source) {
  // Names are compared as written. The caller passes only a clash that is not empty, so a `source`
  // left at its default never matches.
  if (clash == configuration) return "the output is the configuration itself";
  if (clash == source) return "the output is the entry's source";
  return "it is the same file as " + quoted(clash) + ", which is open";
}

// The system removes a current directory's name, not the process's hold on it.
std::string currentDirectoryReason(int error) {
  if (error == ENOENT) return "the current folder was removed; run it in one that exists";
  if (error == 0) return "the current folder cannot be learnt";
  return "the current folder cannot be learnt: " + systemReason(error);
}

bool looksLikeFileName(std::string_view text) {
  return text.find_first_of("./\\") != std::string_view::npos;
}

}  // namespace

std::string failureReason(const FailureCause& cause, std::string_view configuration,
                          std::string_view source) {
  if (cause.nameRule != NameRule::none) return nameRuleReason(cause);
  if (!cause.clashesWith.empty()) return clashReason(cause.clashesWith, configuration, source);
  if (cause.fault == FileFault::linkInSharedFolder)
    return "a link in a shared folder, not followed";
  if (cause.fault == FileFault::deviceInSharedFolder)
    return "a FIFO or device in a shared folder, not opened";
  // The faults come before the plain system error, so that what was found is told and not just the
  // system's general words.
  if (cause.fault == FileFault::fifoWithoutReader)
    return foundReason(cause.systemError, "a FIFO that no process reads; start its reader first");
  if (cause.fault == FileFault::socketOutput)
    return foundReason(cause.systemError, "a socket, which takes no file; name a file instead");
  // Must stay ahead of the test below: ENOENT is dropped there, but for the current directory it
  // means a removed folder and has its own advice.
  if (cause.currentDirectory) return currentDirectoryReason(cause.systemError);
  // A missing file or folder is what the code says already.
  if (cause.systemError != 0 && cause.systemError != ENOENT && cause.systemError != ENOTDIR)
    return systemReason(cause.systemError);
  return {};
}

std::string lineMistake(std::string_view line, bool tooFewFields, std::string_view badColour) {
  if (line.starts_with('#')) return "a comment begins with ~, not #";
  // A line with too few fields is searched whole; otherwise only the colour is, so a TAB elsewhere
  // in a line that split well is not blamed.
  const bool tabbed = (tooFewFields ? line : badColour).find('\t') != std::string_view::npos;
  if (tabbed && (tooFewFields || !badColour.empty()))
    return "fields are split by spaces: a TAB is part of a field";
  // A space in "my notes.txt" splits the name, and a piece such as "notes.txt" can land where a
  // colour is due; its dot gives it away.
  if (looksLikeFileName(badColour)) return "fields are split by spaces: a name cannot hold one";
  return {};
}

std::string missingBulletinReason(FileSystem& files, std::string_view source) {
  // Looks again after the failure, so the answer is what stands there now: a regular file that has
  // bytes gives no reason.
  const WalkedPath walked = walkPath(files, resolveName(source, files));
  if (walked.fault != FileFault::none || !walked.exists) return {};
  switch (walked.status.kind) {
    case FileKind::regular:
      return walked.status.size == 0 ? "the file is empty" : "";
    case FileKind::fifo:
      return "a FIFO, not an ordinary file";
    case FileKind::socket:
      return "a socket, not an ordinary file";
    case FileKind::other:
      return "a device, not an ordinary file";
    case FileKind::directory:
    case FileKind::symbolicLink:
      break;
  }
  return {};
}

}  // namespace tintwell
