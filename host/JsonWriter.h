#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document into a text, compactly, placing the commas itself. Texts are UTF-8.
class TJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view Name);
    void String(std::string_view Text);
    void Integer(int64_t Value);
    void Boolean(bool Value);
    void Null();

    const std::string& Text() const { return FText; }

private:
    void BeginValue();
    void Open(char Bracket);
    void Close(char Bracket);
    void Quoted(std::string_view Text);

    std::string FText;
    // Per open object or array: whether it has a member yet.
    std::vector<bool> FHasMember;
    bool FAfterKey = false;
};
