#ifndef HEADLESS_TEMP_FOLDER_H
#define HEADLESS_TEMP_FOLDER_H

#include <filesystem>
#include <string>

namespace headless {

// Makes a new folder <system temp folder>/<prefix>-<unique part> that no
// other process shares; an empty path when none could be made.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace headless

#endif
