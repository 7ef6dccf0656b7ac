#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A new, empty folder for one test, removed with everything in it when the test ends.
class TTempFolder {
public:
    TTempFolder() {
        std::string Template = (std::filesystem::temp_directory_path() / "tvr-XXXXXX").string();
        if (::mkdtemp(Template.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        FPath = Template;
    }
    ~TTempFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder itself, with a final separator, as the program's folders are written.
    std::string Folder() const { return FPath.string() + "/"; }
    std::string PathOf(const std::string& Name) const { return (FPath / Name).string(); }

    void Write(const std::string& Name, const std::string& Bytes) const {
        std::filesystem::create_directories((FPath / Name).parent_path());
        std::ofstream(FPath / Name, std::ios::binary) << Bytes;
    }
    std::string Read(const std::string& Name) const {
        std::ifstream In(FPath / Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
    bool Exists(const std::string& Name) const { return std::filesystem::exists(FPath / Name); }

    // The names of the entries in the folder Name below this one, sorted.
    std::vector<std::string> Entries(const std::string& Name = ".") const {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(FPath / Name))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

private:
    std::filesystem::path FPath;
};
