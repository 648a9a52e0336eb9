// hostrun: loads every plug-in under a folder, starts them as the host
// application does and prints the host console; --demo runs a demo scene.
#include <cstdio>
#include <string>

#include "demo.h"
#include "headless/command_line.h"
#include "headless/headless_host.h"
#include "host/console.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: hostrun [--demo] [plug-in folder (default build/plugins)]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool demo = false;
  std::string folder = "build/plugins";
  for (const std::string& argument : headless::Utf8Arguments(argc, argv)) {
    if (argument == "--demo")
      demo = true;
    else if (argument.rfind('-', 0) == 0)
      return Usage();
    else
      folder = argument;
  }

  host::EchoConsoleTo(stdout);
  headless::HeadlessHost host;
  std::string error;
  if (!host.LoadAll(folder, &error)) {
    std::fprintf(stderr, "hostrun: %s\n", error.c_str());
    return 1;
  }
  if (host.Modules().empty()) {
    std::fprintf(stderr, "hostrun: no plug-ins in %s\n", folder.c_str());
    return 1;
  }
  std::printf("== start-up of %zu plug-in(s) from %s\n", host.Modules().size(), folder.c_str());
  const bool started = host.StartUp();
  const bool demoOk = !demo || hostrun::RunDemo(host);
  std::printf("== end\n");
  host.Shutdown();
  return started && demoOk ? 0 : 1;
}
