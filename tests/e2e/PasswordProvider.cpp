// Stands in for the system's password provider: records each call, one line of its arguments, in
// the file named by $TVR_PROVIDER_RECORD.
#include <cstdio>
#include <cstdlib>

extern "C" unsigned long PwdChangePasswordA(const char* RegKeyName, unsigned long Window,
                                            unsigned long Reserved1, unsigned long Reserved2) {
    const char* RecordFile = std::getenv("TVR_PROVIDER_RECORD");
    if (!RecordFile)
        return 1;
    std::FILE* Record = std::fopen(RecordFile, "a");
    if (!Record)
        return 1;
    std::fprintf(Record, "%s %lu %lu %lu\n", RegKeyName, Window, Reserved1, Reserved2);
    std::fclose(Record);
    return 0;
}
