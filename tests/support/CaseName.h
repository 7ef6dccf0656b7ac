#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Names for the cases of parameterised tests, made from the texts the cases are about. Test names
// may hold letters, digits and underscores only: every other character is spelled as a word
// ("-$1" is "Minus_Dollar_1"), so that different texts keep different names.
std::string CaseName(std::string_view Text);
// The texts' names joined by underscores; "None" for no text.
std::string CaseName(const std::vector<std::string>& Texts);

// The name generator of a table whose parameter is a text or a list of texts.
struct TNameAfterParam {
    template <typename T> std::string operator()(const testing::TestParamInfo<T>& Info) const {
        return CaseName(Info.param);
    }
};
