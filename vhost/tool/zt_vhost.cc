// zt_vhost: makes system files for the virtual host.
#include <cstring>
#include <iostream>

#include "vhost/default_system.h"
#include "vhost/system_file.h"

namespace {

int usage() {
  std::cerr << "usage: zt_vhost create FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "create") == 0) {
    zt::vhost::saveSystemFile(argv[2], zt::vhost::defaultSystem());
    return 0;
  }
  return usage();
}
