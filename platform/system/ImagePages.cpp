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

std::uintptr_t RoundDown(std::uintptr_t Value, std::uintptr_t Step) {
    return Value / Step * Step;
}

std::uintptr_t RoundUp(std::uintptr_t Value, std::uintptr_t Step) {
    return RoundDown(Value + Step - 1, Step);
}

struct TRange {
    std::uintptr_t From;
    std::uintptr_t To;

    bool Holds(std::uintptr_t Address) const { return From <= Address && Address < To; }
};

struct TSegmentSearch {
    std::uintptr_t Address;
    std::optional<TRange> Found;
};

// The whole pages of File's read-only segment that holds Address, if one does. Only such pages
// read back the same from the file: a writable one may hold what the program wrote.
std::optional<TRange> ReadOnlyPagesOf(const dl_phdr_info& File, std::uintptr_t Address) {
    const auto Page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (ElfW(Half) Index = 0; Index < File.dlpi_phnum; ++Index) {
        const ElfW(Phdr)& Segment = File.dlpi_phdr[Index];
        if (Segment.p_type != PT_LOAD || Segment.p_flags != PF_R)
            continue;
        const std::uintptr_t Start = File.dlpi_addr + Segment.p_vaddr;
        const TRange Pages{RoundUp(Start, Page), RoundDown(Start + Segment.p_filesz, Page)};
        if (Pages.Holds(Address))
            return Pages;
    }
    return std::nullopt;
}

// The read-only pages of a loaded file that hold Address; nothing when none does.
std::optional<TRange> ReadOnlySegmentHolding(std::uintptr_t Address) {
    TSegmentSearch Search{Address, std::nullopt};
    dl_iterate_phdr(
        [](dl_phdr_info* File, std::size_t /*InfoSize*/, void* Data) {
            auto& Search = *static_cast<TSegmentSearch*>(Data);
            Search.Found = ReadOnlyPagesOf(*File, Search.Address);
            return Search.Found ? 1 : 0;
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
    const std::uintptr_t From = std::max(Segment->From, RoundDown(Start, MappedAtOnce));
    const std::uintptr_t To = std::min(Segment->To, RoundUp(Start + Size, MappedAtOnce));
    if (From < To)
        madvise(reinterpret_cast<void*>(From), To - From, MADV_DONTNEED);
}
