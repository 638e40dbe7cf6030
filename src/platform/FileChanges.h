#pragma once
// Every change the program makes to the disk (a file created, written,
// truncated, renamed, removed or flushed, a folder made) passes
// BeforeFileChange first. Normally nothing watches and it costs one load; a
// test installs a watcher there to make one change fail, as a full disk
// would, or to end the process just before it, as a power cut would.

#include <filesystem>

namespace vorn {

enum class FileChange { Create, Write, Truncate, Rename, Remove, Flush, MakeFolder };

// Called before the change is made; it may throw a VbError, which the change
// then raises as its own failure. `path` is the file changed (for a rename,
// the target; for a write through an open file, that file when the system
// can tell it).
using FileChangeWatcher = void (*)(FileChange what, const std::filesystem::path& path);

// Installs a watcher (nullptr removes it) and returns the one it replaces.
FileChangeWatcher SetFileChangeWatcher(FileChangeWatcher watcher) noexcept;

bool FileChangesWatched() noexcept;
void BeforeFileChange(FileChange what, const std::filesystem::path& path);
// For a change through an open descriptor: the path is looked up only when
// a watcher is installed.
void BeforeFileChange(FileChange what, int fd);

}  // namespace vorn
