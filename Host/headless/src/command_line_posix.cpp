#include "headless/command_line.h"

namespace headless {

// File names are bytes here, passed on as they come.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace headless
