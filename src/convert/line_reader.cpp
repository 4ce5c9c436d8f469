// Placeholder until the module is built.
#include "convert/line_reader.h"
namespace tintwell {
LineReader::LineReader(OpenFileTable& t) : table_(t) {}
void LineReader::open(std::string_view) {}
bool LineReader::atEnd() { return true; }
std::string LineReader::readLine() { return {}; }
void LineReader::close() {}
}
