/*
 * Turns free text into strings of letters, digits and underscores, for use as test names. The
 * overload for one text walks it character by character, copying plain runs and spelling the rest
 * through Word; the overload for a list calls it for each text and joins the results.
 */
#include "CaseName.h"

#include <cstdio>
#include <map>

namespace {

// The word a character that may not stand in a test name is spelled as.
std::string Word(char Char) {
    static const std::map<char, std::string> Words{
        {' ', "Space"},      {'\t', "Tab"},   {'\r', "CR"},         {'\n', "LF"},
        {'\0', "NUL"},       {'"', "Quote"},  {'\'', "Apostrophe"}, {',', "Comma"},
        {'.', "Dot"},        {':', "Colon"},  {';', "Semicolon"},   {'-', "Minus"},
        {'+', "Plus"},       {'$', "Dollar"}, {'/', "Slash"},       {'\\', "Backslash"},
        {'_', "Underscore"}, {'<', "Less"},   {'>', "Greater"},     {'=', "Equals"},
        {'&', "Amp"},        {'#', "Hash"},   {'!', "Bang"},        {'?', "Question"}};
    if (const auto Found = Words.find(Char); Found != Words.end())
        return Found->second;
    // Three characters and the terminator fit. The cast keeps a negative char from widening: byte
    // F6 gives "xF6", not eight hex digits.
    char Code[8];
    std::snprintf(Code, sizeof Code, "x%02X", static_cast<unsigned char>(Char));
    return Code;
}

bool IsNameCharacter(char Char) {
    return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') ||
           (Char >= '0' && Char <= '9');
}

} // namespace

std::string CaseName(std::string_view Text) {
    if (Text.empty())
        return "Empty";
    std::string Name;
    bool InWord = false;
    for (const char Char : Text) {
        // For "a-b1" the pieces are "a", "Minus" and "b1", which gives "a_Minus_b1".
        const bool Plain = IsNameCharacter(Char);
        // Runs of letters and digits stay together; every spelled character is a word of its own.
        if (!Name.empty() && !(Plain && InWord))
            Name += '_';
        Name += Plain ? std::string(1, Char) : Word(Char);
        InWord = Plain;
    }
    return Name;
}

std::string CaseName(const std::vector<std::string>& Texts) {
    if (Texts.empty())
        return "None";
    std::string Name;
    // An empty text yields "Empty", so Name is empty just before the first text: {"a", ""} becomes
    // "a_Empty".
    for (const std::string& Text : Texts)
        Name += (Name.empty() ? "" : "_") + CaseName(Text);
    return Name;
}
