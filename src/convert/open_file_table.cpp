// Placeholder until the module is built.
#include "convert/open_file_table.h"
namespace tintwell {
OpenFileTable::OpenFileTable(FileSystem& f) : files_(f) {}
OpenFileTable::~OpenFileTable() = default;
std::optional<ErrorCode> OpenFileTable::closeAllFiles() { return std::nullopt; }
int OpenFileTable::openCount() const { return 0; }
}
