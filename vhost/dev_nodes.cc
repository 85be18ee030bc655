/*
 * Converts a /dev entry between its text form and a DevNode; formatDevNode writes the same forms
 * that parseDevNode reads.
 */
#include "vhost/dev_nodes.h"

#include <cstdio>

namespace zt::vhost {

bool parseDevNode(const std::string& text, DevNode* node) {
  if (text.size() < 3 || text[1] != ' ') return false;
  node->kind = text[0];
  if (node->kind == 'l') {
    node->target = text.substr(2);
    return !node->target.empty();
  }
  char tail = 0;
  // Exactly 2 conversions means nothing follows the minor: "c 4:64x" also fills tail, so sscanf
  // returns 3 and the entry is refused.
  return (node->kind == 'c' || node->kind == 'b') &&
         std::sscanf(text.c_str() + 2, "%d:%d%c", &node->major, &node->minor, &tail) == 2;
}

std::string formatDevNode(const DevNode& node) {
  if (node.kind == 'l') return "l " + node.target;
  return std::string(1, node.kind) + " " + std::to_string(node.major) + ":" +
         std::to_string(node.minor);
}

}  // namespace zt::vhost
