#pragma once

#include <cstddef>

// Lets go of the pages that map Bytes, read-only data of a loaded program file such as the
// resources the executable carries, and of those the kernel mapped together with them: with large
// folios in its page cache, one read maps up to the 2 MiB that a page table covers. The data
// stays readable: a later read maps it again from the file. Bytes outside such data are left
// alone.
void LetImagePagesGo(const void* Bytes, std::size_t Size);
