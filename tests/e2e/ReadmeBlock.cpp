/*
 * Reads the README line by line in one pass, first finding the heading, then the lead, then the
 * fence that opens the block.
 */
#include "ReadmeBlock.h"

#include <fstream>

std::vector<std::string> ReadmeBlock(const std::string& Path, const std::string& Heading,
                                     const std::string& Lead) {
    std::ifstream Readme(Path);
    std::vector<std::string> Lines;
    bool InSection = false;
    bool Led = Lead.empty();
    bool InBlock = false;
    for (std::string Line; std::getline(Readme, Line);) {
        if (InBlock) {
            // The closing fence is what returns the lines; a block still open at the file's end
            // gives none.
            if (Line.starts_with("```"))
                return Lines;
            Lines.push_back(Line);
        } else if (Line.starts_with("#")) {
            InSection = Line == Heading;
            Led = Lead.empty();
        } else if (InSection && !Led) {
            Led = Line.find(Lead) != std::string::npos;
        } else if (InSection && Line.starts_with("```")) {
            InBlock = true;
        }
    }
    return {};
}
