#ifndef HEADLESS_COMMAND_LINE_H
#define HEADLESS_COMMAND_LINE_H

#include <string>
#include <vector>

namespace headless {

// The program's arguments after its name, in UTF-8. Windows hands main its
// arguments in the system's code page, which cannot hold every file name;
// there they are read again from the wide-character command line.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace headless

#endif
