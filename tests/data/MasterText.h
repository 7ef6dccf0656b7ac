#pragma once

#include "data/FileText.h"

#include <string>

// Pieces of master figure data for tests.

// A figure entry with the given attributes and Clicks clicks; click n has speed Speed - n,
// attack 9 - n, defense 17 - n, damage 3 and the attribute text Extra.
inline std::string FigEntry(const std::string& Attributes, int Clicks, int Speed = 8,
                            const std::string& Extra = "") {
    std::string Text = "<fig " + Attributes + ">";
    for (int Click = 0; Click < Clicks; ++Click) {
        Text += "<stats hits=\"" + std::to_string(Click) + "\" speed=\"" +
                std::to_string(Speed - Click) + "\" attack=\"" + std::to_string(9 - Click) +
                "\" defense=\"" + std::to_string(17 - Click) + "\" damage=\"3\" " + Extra + "/>";
    }
    return Text + "</fig>";
}

inline std::string MasterText(const std::string& Entries) {
    return "<master ver=\"12\">" + Entries + "</master>";
}

// The text of a master data file, such as the one the program carries.
inline std::string MasterFileText(const std::string& Path) {
    return LoadFileText(Path, {64 << 20, "master data takes"});
}
