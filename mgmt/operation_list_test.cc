// The one operation list against the mgmt_ functions the interface
// declares: every row names a declared function (checked when this file
// compiles), and every declared function that routes has a row.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include "mgmt/logged_requests.h"
#include "mgmt/operation_id.h"
#include "mgmt/operations.h"
#include "mgmt/routing_table.h"

namespace zt {
namespace {

// A row whose name is not a declared mgmt_ function fails to compile here.
#define MGMT_OPERATION(name, row) \
  static_assert(std::is_function_v<decltype(::name)>, #name " is not an mgmt_ function");
#include "mgmt/operation_list.def"

/// Declared operations that answer without routing: each says why.
const std::set<std::string> kUnrouted = {
    "mgmt_init_bbu",                  // always succeeds in this build
    "mgmt_lock_door",                 // always fails in this build
    "mgmt_unlock_door",               // always fails in this build
    "mgmt_get_ctl_num_ports_alias",   // calls mgmt_get_ctl_num_ports
    "mgmt_get_ctl_unit_limit_alias",  // calls mgmt_get_ctl_unit_limit
};

/// The mgmt_ functions a header of this folder declares.
std::vector<std::string> declaredIn(const char* header) {
  std::string path = __FILE__;
  path = path.substr(0, path.rfind('/') + 1) + header;
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  std::vector<std::string> names;
  const std::regex declaration(R"(\nint (mgmt_\w+)\()");
  for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

std::set<std::string> listedNames() {
  std::set<std::string> names;
  for (size_t i = 0; i < kOperationCount; ++i) {
    const char* name = operationName(static_cast<OperationId>(i));
    EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
  }
  return names;
}

TEST(OperationList, EveryRoutedDeclarationHasARow) {
  const std::set<std::string> listed = listedNames();
  size_t declared = 0;
  for (const char* header : {"operations.h", "logged_requests.h"}) {
    for (const std::string& name : declaredIn(header)) {
      ++declared;
      // The wrappers route through the requests of logged_requests.h.
      if (name.rfind("mgmt_log_", 0) == 0 || kUnrouted.count(name)) continue;
      EXPECT_TRUE(listed.count(name)) << name << " is declared but has no row";
    }
  }
  EXPECT_GT(declared, kOperationCount);
}

TEST(OperationList, EveryRowIsADeclaredOperation) {
  std::set<std::string> declared;
  for (const char* header : {"operations.h", "logged_requests.h"})
    for (const std::string& name : declaredIn(header)) declared.insert(name);
  for (const std::string& name : listedNames())
    EXPECT_TRUE(declared.count(name)) << name << " has a row but no declaration";
  // Rows A..Q list 234 operations, the rows of their own 18, the requests
  // behind the operation-log wrappers 46 and the two plain create requests
  // they send, the phy link limit's read 1, the requests without a back
  // end on any architecture 5, and the reads and writes of auto export, the
  // force halt timer, force peer read and the PCI reset policy 8.
  EXPECT_EQ(kOperationCount, 234u + 18u + 46u + 2u + 1u + 5u + 8u);
}

TEST(OperationList, NamesFollowTheIds) {
  EXPECT_STREQ(operationName(OperationId::mgmt_get_ctl_model), "mgmt_get_ctl_model");
  EXPECT_STREQ(operationName(OperationId::mgmt_set_phy_link_limit), "mgmt_set_phy_link_limit");
  EXPECT_STREQ(routingRowFor(OperationId::mgmt_get_ctl_model).name, "B");
  EXPECT_STREQ(routingRowFor(OperationId::mgmt_get_drive_identify).name, "mgmt_set_unit_identify");
}

}  // namespace
}  // namespace zt
