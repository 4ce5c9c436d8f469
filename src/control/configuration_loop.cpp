// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "config/colours.h"
#include "config/configuration.h"
#include "config/options.h"
#include "control/conversion_warnings.h"
#include "control/failure_reason.h"
#include "control/run.h"
#include "convert/board_lines.h"
#include "convert/converter.h"
#include "convert/entry_check.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "core/shown_bytes.h"
#include "screens/progress_line.h"

namespace tintwell {
namespace {

constexpr const char* entryNeeds = "an entry needs a source, an output and a colour";

// An editor may put this invisible mark in front of a UTF-8 file: it is no part of
// the first entry's source name.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void skipByteOrderMark(std::string_view& firstLine) {
  if (firstLine.starts_with(byteOrderMark)) firstLine.remove_prefix(byteOrderMark.size());
}

LoneLineFeed bulletinLineFeed(const EntryOptions& options) {
  return options.lfEndsLine ? LoneLineFeed::endsLine : LoneLineFeed::firstLineEnd;
}

// Whether a failing entry is told and passed by, instead of ending the run.
bool goesOnAfterAFailure(const Run& run) {
  return run.settings.keepGoing || run.settings.check;
}

// The warnings about the text of the bulletin `source`, told once the run ends. An
// output left as it was gets none: they were told when it changed, and a run from
// cron that finds nothing new has nothing to say.
void tellWarnings(Run& run, std::string_view source, const BoardTally& tally) {
  if (run.settings.noWarnings || tally.outputKept) return;
  for (Diagnostic& warning : conversionWarnings(source, tally))
    run.warnings.push_back(std::move(warning));
}

// The one place a failure of the files becomes a value: the ending of `step`, or
// the failure raised in it with its cause in words. `source`: the source of the
// entry the step converts, if it converts one.
template <class Step>
RunEnding endingOf(const Run& run, std::string_view source, Step&& step) {
  try {
    return step();
  } catch (const RunError& failure) {
    return RunFailed{
        .code = failure.code(),
        .file = failure.file(),
        .note = failureReason(failure.cause(), run.settings.configurationFile, source)};
  } catch (const std::bad_alloc&) {
    return RunFailed{.code = ErrorCode::outOfMemory};
  }
}

// A failure at the configuration's line `lineNumber`.
RunFailed atLine(const Run& run, RunFailed failed, int lineNumber) {
  failed.file = run.settings.configurationFile;
  failed.line = lineNumber;
  return failed;
}

// How the entry of the configuration's line `lineNumber` ended: complete once it
// is converted (or, with --check, once it is found fit to be).
RunEnding convertEntry(Run& run, const BulletinEntry& entry, const EntryOptions& options,
                       const BoardForm& form, std::string_view line, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  switch (checkBulletin(entry, run.files)) {
    case EntryCheck::ready:
      break;
    case EntryCheck::colourRejected:
      return BadColour{configuration, lineNumber, entry.foreground, ColourField::foreground,
                       lineMistake(line, false, entry.foreground)};
    case EntryCheck::backgroundRejected:
      return BadColour{configuration, lineNumber, entry.background, ColourField::background,
                       lineMistake(line, false, stripSpaces(entry.background))};
    case EntryCheck::sourceMissing:
      return MissingBulletin{entry.sourcePath,
                             missingBulletinReason(run.files.fileSystem(), entry.sourcePath)};
    case EntryCheck::prefixTooShort:
      // A foreground of two bytes cannot take a background.
      return RunFailed{.code = ErrorCode::illegalFunctionCall};
  }
  if (run.settings.check) {
    const BoardTally tally = rehearseBulletin(entry, run.files, bulletinLineFeed(options), &form);
    tellWarnings(run, entry.sourcePath, tally);
    return {};
  }
  showProgress(run.console, entry.outputPath);
  const BoardTally tally = writeBulletin(entry, run.files, bulletinLineFeed(options), &form);
  tellWarnings(run, entry.sourcePath, tally);
  eraseProgress(run.console);
  return {};
}

// The run's options and the board form they ask for, made once: an entry without
// options of its own takes them as they are.
struct RunForm {
  const EntryOptions& options;
  BoardForm form;
};

// Converts the entry the line `lineNumber` lists, if it lists one. A failure that
// names no file of its own (the entry's colours) is the line's.
RunEnding processLine(Run& run, const RunForm& runForm, std::string_view line, int lineNumber) {
  if (isSkippedLine(line)) return {};
  std::optional<BulletinEntry> entry = splitEntryLine(line);
  if (!entry) {
    const std::string mistake = lineMistake(line, true, {});
    return atLine(run,
                  RunFailed{.code = ErrorCode::illegalFunctionCall,
                            .note = mistake.empty() ? entryNeeds : entryNeeds + ("; " + mistake)},
                  lineNumber);
  }
  // The entry's own options, applied to a copy of the run's.
  std::optional<EntryOptions> ownOptions;
  std::optional<BoardForm> ownForm;
  if (!entry->optionFields.empty()) {
    if (std::optional<Diagnostic> refusal =
            applyEntryOptions(entry->optionFields, ownOptions.emplace(runForm.options)))
      return atLine(run, RunFailed{.code = ErrorCode::illegalFunctionCall, .note = refusal->text()},
                    lineNumber);
    ownForm.emplace(boardFormOf(*ownOptions, run.settings.sauceDate));
  }
  const EntryOptions& options = ownOptions ? *ownOptions : runForm.options;
  const BoardForm& form = ownForm ? *ownForm : runForm.form;
  // The entry's failure is a value here, whatever raised it.
  const std::string_view source = entry->sourcePath;
  RunEnding ending = endingOf(
      run, source, [&] { return convertEntry(run, *entry, options, form, line, lineNumber); });
  if (auto* missing = std::get_if<MissingBulletin>(&ending); missing && missing->note.empty())
    missing->note = lineMistake(line, false, {});
  if (auto* failed = std::get_if<RunFailed>(&ending); failed && failed->file.empty())
    return atLine(run, std::move(*failed), lineNumber);
  return ending;
}

// A failing entry's ending, told with the configuration line of its entry (a bad
// colour names that line already).
RunEnding ofEntry(const Run& run, RunEnding ending, int lineNumber) {
  std::visit(
      [&](auto& kind) {
        if constexpr (requires { kind.entry; })
          kind.entry = {run.settings.configurationFile, lineNumber};
      },
      ending);
  return ending;
}

// A failing entry that the run goes past: told with its line when the run ends,
// its files released (an output being replaced stays as it was), its progress line
// gone.
void passFailedEntry(Run& run, RunEnding ending, int lineNumber, int configurationFile) {
  run.entryFailures.push_back(ofEntry(run, std::move(ending), lineNumber));
  run.files.abandonFilesAbove(configurationFile);
  if (!run.settings.check) eraseProgress(run.console);
}

// Where a missing configuration was looked for, and how to look elsewhere: the
// folder it names, which a run from cron (started in the home folder) or from "/"
// rarely means.
std::string lookedIn(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  std::string folder;
  const std::size_t slash = configuration.find_last_of("/\\");
  if (slash != 0 && !configuration.starts_with('/')) {
    const DirectoryResult current = run.files.fileSystem().currentDirectory();
    if (current.fault != FileFault::none) return {};
    folder = current.path;
  }
  if (slash != std::string::npos) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += configuration.substr(0, std::max<std::size_t>(slash, 1));
  }
  std::string note = "looked in " + shownBytes(folder);
  if (!run.settings.directory) note += "; name the board's folder with -C DIR";
  return note;
}

RunEnding readConfiguration(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  if (!probeFile(run.files, configuration)) {
    return MissingConfiguration{configuration, lookedIn(run)};
  }
  // The configuration stays open while its entries are converted. Its lines end at
  // CR, CR LF or LF, whatever editor wrote it.
  LineReader reader(run.files, LoneLineFeed::endsLine);
  reader.open(configuration);
  // Only the configuration is open now: an entry's files come after it.
  const int configurationFile = run.files.highestOpenNumber();
  int lineNumber = 0;
  // Each line is seen in the reader's block, which the entry's own files leave alone.
  std::string spill;
  std::string_view line;
  const RunForm runForm{run.settings.entry,
                        boardFormOf(run.settings.entry, run.settings.sauceDate)};
  while (!reader.atEnd()) {
    ++lineNumber;
    RunEnding read = endingOf(run, {}, [&] {
      line = reader.readLine(spill);
      return RunEnding{};
    });
    if (auto* failed = std::get_if<RunFailed>(&read))
      return atLine(run, std::move(*failed), lineNumber);
    if (lineNumber == 1) skipByteOrderMark(line);
    RunEnding ending = processLine(run, runForm, line, lineNumber);
    if (std::holds_alternative<RunComplete>(ending)) continue;
    if (!goesOnAfterAFailure(run)) return ofEntry(run, std::move(ending), lineNumber);
    passFailedEntry(run, std::move(ending), lineNumber, configurationFile);
  }
  reader.close();
  return {};
}

}  // namespace

RunEnding processConfiguration(Run& run) {
  return endingOf(run, {}, [&] { return readConfiguration(run); });
}

}  // namespace tintwell
