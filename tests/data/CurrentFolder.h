#pragma once

#include <filesystem>

// Makes Folder the process's current directory until the object goes, then goes back.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const std::filesystem::path& Folder)
        : FPrevious(std::filesystem::current_path()) {
        std::filesystem::current_path(Folder);
    }
    ~TCurrentFolder() { std::filesystem::current_path(FPrevious); }
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    std::filesystem::path FPrevious;
};
