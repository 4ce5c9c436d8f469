// Placeholder until the module is built.
#include "convert/line_writer.h"
namespace tintwell {
LineWriter::LineWriter(OpenFileTable& t) : table_(t) {}
void LineWriter::open(std::string_view) {}
void LineWriter::writeLine(std::string_view) {}
void LineWriter::writeLine(std::string_view, std::string_view) {}
void LineWriter::close() {}
}
