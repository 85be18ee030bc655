// Program entry: placeholder until the shell lands.
#include <unistd.h>

#include <iostream>

#include "driver/os.h"

int main() {
  char name[256] = {};
  zt::os().gethostname(name, sizeof name);
  std::cout << "//" << name << "> " << std::endl;
  return 0;
}
