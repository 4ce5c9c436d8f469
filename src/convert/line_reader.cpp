#include "convert/line_reader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/file_fault_codes.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

constexpr char endOfFileByte = 0x1A;
// A line of this many kept bytes would not fit a text.
constexpr std::size_t lineLimit = 32767;

// The bytes that end a run of plain line bytes.
constexpr std::array<bool, 256> stopBytes = [] {
  std::array<bool, 256> stops{};
  stops[0x00] = stops['\n'] = stops['\r'] = stops[0x1A] = true;
  return stops;
}();

#if defined(__SSE2__)
// Skips sixteen bytes at a time while none of them can end a run. Every byte that
// can is below 0x20, which one comparison finds; only then are the four told apart.
const char* findStopByte(const char* from, const char* end) {
  const __m128i highestControl = _mm_set1_epi8(0x1F);
  const __m128i nul = _mm_setzero_si128();
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i endOfFile = _mm_set1_epi8(0x1A);
  for (; end - from >= 16; from += 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(block, highestControl), block);
    if (_mm_movemask_epi8(controls) == 0) continue;
    __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, nul), _mm_cmpeq_epi8(block, lineFeed)),
        _mm_or_si128(_mm_cmpeq_epi8(block, carriageReturn), _mm_cmpeq_epi8(block, endOfFile)));
    if (int mask = _mm_movemask_epi8(stops))
      return from + __builtin_ctz(static_cast<unsigned>(mask));
  }
  while (from != end && !stopBytes[static_cast<unsigned char>(*from)]) ++from;
  return from;
}
#else
constexpr std::uint64_t everyByte = 0x0101010101010101;

constexpr bool holdsZeroByte(std::uint64_t word) {
  return ((word - everyByte) & ~word & (everyByte << 7)) != 0;
}

constexpr bool holdsStopByte(std::uint64_t word) {
  return holdsZeroByte(word) || holdsZeroByte(word ^ (everyByte * '\n')) ||
         holdsZeroByte(word ^ (everyByte * '\r')) || holdsZeroByte(word ^ (everyByte * 0x1A));
}

// Skips eight bytes at a time while none of them can end a run.
const char* findStopByte(const char* from, const char* end) {
  for (std::uint64_t word; end - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (holdsStopByte(word)) break;
  }
  while (from != end && !stopBytes[static_cast<unsigned char>(*from)]) ++from;
  return from;
}
#endif

// Whether a byte can be taken at the entry's position. Refills the buffer when it is
// used up; the end of the data or a 0x1A sets the end flag, and the 0x1A stays unread.
bool hasByte(FileSystem& files, OpenFile& open) {
  if (open.endFlag) return false;
  if (open.position == open.fill) {
    TransferResult result = files.read(open.handle, open.buffer.data(), fileBufferSize);
    if (result.fault != FileFault::none) raiseRunError(transferFailureCode(result.fault));
    open.position = 0;
    open.fill = result.count;
    if (result.count == 0) {
      open.endFlag = true;
      return false;
    }
  }
  if (open.buffer[open.position] == endOfFileByte) {
    open.endFlag = true;
    return false;
  }
  return true;
}

void keep(std::string& line, const char* bytes, std::size_t count) {
  if (line.size() + count >= lineLimit) raiseRunError(ErrorCode::illegalFunctionCall);
  line.append(bytes, count);
}

// The common line, plain bytes then CR LF, all in the buffer already: taken at once,
// where it stands.
std::optional<std::string_view> takeWholeLine(OpenFile& open) {
  const char* start = open.buffer.data() + open.position;
  const char* end = open.buffer.data() + open.fill;
  const char* stop = findStopByte(start, end);
  if (end - stop < 2 || stop[0] != '\r' || stop[1] != '\n') return std::nullopt;
  const auto length = static_cast<std::size_t>(stop - start);
  open.position += length + 2;
  return std::string_view(start, length);
}

// Gathers bytes up to a CR that ends the line, or to the end of the data. A lone LF
// ends the line too when `loneLineFeed` says so; otherwise it puts the line in the
// state where a following CR is data. A NUL is dropped.
void gatherLine(FileSystem& files, OpenFile& open, std::string& line, LoneLineFeed loneLineFeed) {
  bool afterLineFeed = false;
  while (hasByte(files, open)) {
    if (!afterLineFeed) {
      const char* start = open.buffer.data() + open.position;
      const char* stop = findStopByte(start, open.buffer.data() + open.fill);
      keep(line, start, static_cast<std::size_t>(stop - start));
      open.position += static_cast<std::size_t>(stop - start);
      if (open.position == open.fill || *stop == endOfFileByte) continue;
    }
    char byte = open.buffer[open.position++];
    if (byte == '\r' && !afterLineFeed) {
      if (hasByte(files, open) && open.buffer[open.position] == '\n') ++open.position;
      return;
    }
    if (byte == '\n' && loneLineFeed == LoneLineFeed::endsLine) return;
    if (byte != '\0') keep(line, &byte, 1);
    afterLineFeed = byte == '\n';
  }
}

}  // namespace

LineReader::LineReader(OpenFileTable& table, LoneLineFeed loneLineFeed)
    : table_(table), loneLineFeed_(loneLineFeed) {}

OpenFile& LineReader::file() {
  OpenFile* open = table_.entry(fileNumber_);
  if (!open || open->mode != FileMode::reading) raiseRunError(ErrorCode::badFileNameOrNumber);
  return *open;
}

void LineReader::open(std::string_view path) {
  int fileNumber = table_.reserve(path, FileMode::reading);
  OpenFile& open = *table_.entry(fileNumber);
  OpenResult result = table_.fileSystem().openForReading(open.resolvedName);
  if (result.fault != FileFault::none) {
    table_.discard(fileNumber);
    raiseRunError(readOpenFailureCode(result.fault));
  }
  open.handle = result.handle;
  fileNumber_ = fileNumber;
}

bool LineReader::atEnd() {
  return !hasByte(table_.fileSystem(), file());
}

std::string LineReader::readLine() {
  std::string spill;
  return std::string(readLine(spill));
}

std::string_view LineReader::readLine(std::string& spill) {
  OpenFile& open = file();
  if (!hasByte(table_.fileSystem(), open)) raiseRunError(ErrorCode::inputPastEndOfFile);
  // A whole line in the buffer is shorter than a block, far below the text limit.
  if (std::optional<std::string_view> whole = takeWholeLine(open)) return *whole;
  spill.clear();
  try {
    gatherLine(table_.fileSystem(), open, spill, loneLineFeed_);
  } catch (const std::bad_alloc&) {
    raiseRunError(ErrorCode::outOfStringSpace);
  }
  return spill;
}

void LineReader::close() {
  int fileNumber = fileNumber_;
  fileNumber_ = 0;
  if (std::optional<ErrorCode> failure = table_.closeFile(fileNumber)) raiseRunError(*failure);
}

}  // namespace tintwell
