#include "platform/system/ImagePages.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// What the kernel maps at most for one read of a file: the range of one page table.
constexpr std::uintptr_t MappedAtOnce = std::uintptr_t{2} << 20;

struct TRange {
    std::uintptr_t From;
    std::uintptr_t To;

    bool Holds(std::uintptr_t Address) const { return From <= Address && Address < To; }
};

// The read-only segment of a loaded file that holds Address, in whole pages; nothing when no
// such segment does. Only such pages read back the same from the file: a writable one may hold
// what the program wrote.
std::optional<TRange> ReadOnlySegmentHolding(std::uintptr_t Address) {
    struct TSearch {
        std::uintptr_t Address;
        std::optional<TRange> Found;
    } Search{Address, std::nullopt};
    dl_iterate_phdr(
        [](dl_phdr_info* File, std::size_t /*InfoSize*/, void* Data) {
            auto& Search = *static_cast<TSearch*>(Data);
            const auto Page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            for (ElfW(Half) Index = 0; Index < File->dlpi_phnum; ++Index) {
                const ElfW(Phdr)& Segment = File->dlpi_phdr[Index];
                if (Segment.p_type != PT_LOAD || Segment.p_flags != PF_R)
                    continue;
                const std::uintptr_t Start = File->dlpi_addr + Segment.p_vaddr;
                const TRange Pages{(Start + Page - 1) / Page * Page,
                                   (Start + Segment.p_filesz) / Page * Page};
                if (Pages.Holds(Search.Address)) {
                    Search.Found = Pages;
                    return 1;
                }
            }
            return 0;
        },
        &Search);
    return Search.Found;
}

} // namespace

void LetImagePagesGo(const void* Bytes, std::size_t Size) {
    const auto Start = reinterpret_cast<std::uintptr_t>(Bytes);
    const std::optional<TRange> Segment = ReadOnlySegmentHolding(Start);
    if (!Segment)
        return;
    const std::uintptr_t From = std::max(Segment->From, Start / MappedAtOnce * MappedAtOnce);
    const std::uintptr_t To =
        std::min(Segment->To, (Start + Size + MappedAtOnce - 1) / MappedAtOnce * MappedAtOnce);
    if (From < To)
        madvise(reinterpret_cast<void*>(From), To - From, MADV_DONTNEED);
}
