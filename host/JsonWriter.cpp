/*
 * Appends JSON to a string call by call without checking the order: the caller has to pair each
 * Begin with its End and put a Key before each member's value. Values, keys and opening brackets
 * all pass through BeginValue, which decides on the comma from FHasMember, a stack with one flag
 * per open bracket.
 */
#include "host/JsonWriter.h"

#include <cstdio>
#include <string>

void TJsonWriter::BeginObject() {
    Open('{');
}

void TJsonWriter::EndObject() {
    Close('}');
}

void TJsonWriter::BeginArray() {
    Open('[');
}

void TJsonWriter::EndArray() {
    Close(']');
}

void TJsonWriter::Key(std::string_view Name) {
    BeginValue();
    Quoted(Name);
    FText += ':';
    FAfterKey = true;
}

void TJsonWriter::String(std::string_view Text) {
    BeginValue();
    Quoted(Text);
}

void TJsonWriter::Integer(int64_t Value) {
    BeginValue();
    FText += std::to_string(Value);
}

void TJsonWriter::Boolean(bool Value) {
    BeginValue();
    FText += Value ? "true" : "false";
}

void TJsonWriter::Null() {
    BeginValue();
    FText += "null";
}

// A member's value follows its key directly; any other value after the first is set off by a
// comma.
void TJsonWriter::BeginValue() {
    // In {"a":1,"b":2} the comma before "b" comes from Key, and the 2 returns here without one.
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    if (!FHasMember.empty()) {
        if (FHasMember.back())
            FText += ',';
        FHasMember.back() = true;
    }
}

void TJsonWriter::Open(char Bracket) {
    // The comma belongs to the enclosing level, so this has to come before the new level is
    // pushed.
    BeginValue();
    FText += Bracket;
    FHasMember.push_back(false);
}

void TJsonWriter::Close(char Bracket) {
    // Needs an open level. Open has already marked the parent as having a member, so a following
    // sibling gets its comma.
    FHasMember.pop_back();
    FText += Bracket;
}

void TJsonWriter::Quoted(std::string_view Text) {
    FText += '"';
    for (const char C : Text) {
        switch (C) {
        case '"':
            FText += "\\\"";
            break;
        case '\\':
            FText += "\\\\";
            break;
        case '\n':
            FText += "\\n";
            break;
        case '\r':
            FText += "\\r";
            break;
        case '\t':
            FText += "\\t";
            break;
        default:
            // Without the cast, bytes of non-ASCII UTF-8 would be negative where char is signed,
            // and be escaped instead of copied.
            if (static_cast<unsigned char>(C) < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
                FText += Escape;
            } else
                FText += C;
        }
    }
    FText += '"';
}
