// Placeholder until the module is built.
#include "platform/posix_file_system.h"
namespace tintwell {
PosixFileSystem::PosixFileSystem() = default;
PosixFileSystem::~PosixFileSystem() = default;
std::optional<std::string> PosixFileSystem::currentDirectory() { return std::nullopt; }
std::optional<FileIdentity> PosixFileSystem::identify(const std::string&) { return std::nullopt; }
OpenResult PosixFileSystem::openForReading(const std::string&) { return {FileFault::other}; }
OpenResult PosixFileSystem::openForWriting(const std::string&) { return {FileFault::other}; }
PresenceResult PosixFileSystem::examine(const std::string&) { return {}; }
TransferResult PosixFileSystem::read(FileHandle, char*, std::size_t) { return {}; }
TransferResult PosixFileSystem::write(FileHandle, const char*, std::size_t) { return {}; }
FileFault PosixFileSystem::truncate(FileHandle) { return FileFault::none; }
FileFault PosixFileSystem::close(FileHandle) { return FileFault::none; }
}
