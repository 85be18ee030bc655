// The entries of the virtual host's /dev, kept in the system file's "dev"
// object as name -> "c MAJOR:MINOR" (character device), "b MAJOR:MINOR"
// (block device) or "l TARGET" (symbolic link).
#pragma once

#include <string>

namespace zt::vhost {

struct DevNode {
  char kind = 'c';  ///< 'c', 'b' or 'l'
  int major = 0;
  int minor = 0;
  std::string target;  ///< links: the path linked to
};

/// False when the text is none of the three forms.
bool parseDevNode(const std::string& text, DevNode* node);
std::string formatDevNode(const DevNode& node);

}  // namespace zt::vhost
