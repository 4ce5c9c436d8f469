// SPDX-License-Identifier: MIT
#include "platform/board_view.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/terminal_renderer.h"

namespace tintwell {
namespace {

constexpr std::size_t blockSize = 1 << 16;
constexpr std::uint8_t backgroundBits = 0x70;
const std::string defaultColours = "\x1b[0m";

// A blank that looks the same left out: a space with no background colour.
bool leavesNoTrace(const Cell& cell, bool useColour) {
  if (cell.character != ' ') return false;
  return !useColour || (cell.attribute & backgroundBits) == 0;
}

void appendRow(std::string& out, std::span<const Cell> row, bool useColour) {
  std::size_t end = row.size();
  while (end > 0 && leavesNoTrace(row[end - 1], useColour)) --end;
  std::optional<std::uint8_t> inForce;
  for (const Cell& cell : row.first(end)) {
    if (useColour && cell.attribute != inForce) {
      out += colourCode(cell.attribute, inForce && (*inForce & 0x80));
      inForce = cell.attribute;
    }
    appendGlyph(out, cell.character);
  }
  if (inForce) out += defaultColours;
  out += '\n';
}

}  // namespace

std::string boardRowsText(std::span<const Cell> rows, bool useColour) {
  std::string out;
  for (std::size_t at = 0; at + screenColumns <= rows.size(); at += screenColumns)
    appendRow(out, rows.subspan(at, screenColumns), useColour);
  return out;
}

FileBlocks::FileBlocks(const std::string& path) : block_(blockSize, '\0') {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) failure_ = std::strerror(errno);
}

FileBlocks::~FileBlocks() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string_view> FileBlocks::next() {
  if (fd_ < 0) return std::nullopt;
  for (;;) {
    const ssize_t count = ::read(fd_, block_.data(), block_.size());
    if (count > 0) return std::string_view(block_.data(), static_cast<std::size_t>(count));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) failure_ = std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
    return std::nullopt;
  }
}

}  // namespace tintwell
