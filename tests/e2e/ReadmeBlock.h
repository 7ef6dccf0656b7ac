#pragma once

#include <string>
#include <vector>

// The lines of a code block of the README at Path, for tests that run what the README tells a
// user to type: the first block in the section under the heading line Heading (such as
// "## Testing") that comes after a line holding Lead, or the section's first block when Lead is
// empty. None when there is no such block.
std::vector<std::string> ReadmeBlock(const std::string& Path, const std::string& Heading,
                                     const std::string& Lead = {});
