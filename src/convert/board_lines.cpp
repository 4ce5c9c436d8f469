// SPDX-License-Identifier: MIT
#include "convert/board_lines.h"

#include "convert/line_writer.h"
#include "convert/sauce_record.h"

namespace tintwell {
namespace {

constexpr std::uint64_t lineEndSize = 2;

void noteFirst(std::uint64_t found, std::uint64_t& count, std::uint64_t& firstLine,
               std::uint64_t line) {
  if (found == 0) return;
  if (count == 0) firstLine = line;
  count += found;
}

}  // namespace

void BoardLines::put(LineWriter& writer, std::string_view prefix, std::string_view text) {
  writer.writeLine(prefix, text);
  ++tally_.lines;
  tally_.bytes += prefix.size() + text.size() + lineEndSize;
}

void BoardLines::writeAsItIs(LineWriter& writer, std::string_view prefix, std::string_view line) {
  put(writer, prefix, line);
}

void BoardLines::write(LineWriter& writer, std::string_view prefix, std::string_view line) {
  const std::uint64_t lineNumber = ++tally_.sourceLines;
  std::string_view text = line;
  if (form_.utf8) {
    if (lineNumber == 1 && text.starts_with(utf8ByteOrderMark))
      text.remove_prefix(utf8ByteOrderMark.size());
    converted_.clear();
    const Cp437Conversion conversion = appendCp437(text, converted_);
    noteFirst(conversion.unmapped, tally_.unmapped, tally_.firstUnmappedLine, lineNumber);
    noteFirst(conversion.malformed, tally_.malformed, tally_.firstMalformedLine, lineNumber);
    text = converted_;
  }
  if (form_.wrapColumns == 0) {
    put(writer, prefix, text);
    return;
  }
  wrapped_.wrap(text, form_.wrapColumns);
  for (std::size_t i = 0; i < wrapped_.pieceCount(); ++i) put(writer, prefix, wrapped_.piece(i));
}

std::string sauceTitle(std::string_view sourcePath, const BoardForm& form) {
  const std::string_view name = fileNameOf(sourcePath);
  if (!form.utf8) return std::string(name);
  std::string title;
  appendCp437(name, title);
  return title;
}

}  // namespace tintwell
