#pragma once
// Inside the host file service: the system calls that change the disk, each
// counted for the test switch of host_faults.h.  They behave as the calls
// they wrap, and set errno the same way.
#include <sys/types.h>

#include <cstdio>

namespace host::detail {

int SysOpen(const char* path, int flags, mode_t mode);
// As fopen, for regular files only: a pipe, device, socket or folder fails
// as a missing file does (EISDIR for a folder), without waiting on it; it
// is looked at before the open, so that no such file is ever opened, and
// what was opened is looked at again.
std::FILE* SysFopen(const char* path, const char* mode);
// write(2), repeated after a signal and after a short count until every
// byte is written; false with errno on failure (ENOSPC for a disk that
// takes nothing more).
bool SysWriteAll(int fd, const void* data, size_t size);
int SysFsync(int fd);
int SysRename(const char* from, const char* to);
int SysMkdir(const char* path, mode_t mode);
// Opens a folder and syncs its entries to the disk.
bool SysSyncFolder(const char* path);

// As SysFopen for a mode that writes ('w', 'a', '+'), but never through a
// link: writing there would change the file the link leads to.  A symbolic
// link in the file's place, or a file that has other names (hard links),
// is replaced by a new empty file for a mode that creates one ('w', 'a'),
// and refused (ELOOP) for 'r+'.  What is there is looked at before it is
// opened, and the file opened is checked again.  `replaced` tells whether a
// link was removed.
std::FILE* SysFopenNoFollow(const char* path, const char* mode, bool& replaced);

}  // namespace host::detail
