// What a system file must look like before the virtual host uses it: the
// kind of value each known key holds, and numbers within the range the host
// can keep (a clock of 1e30 has no time_t). A file that fails is refused as
// a whole, so nothing in it is rewritten or dropped. Unknown keys are left
// alone; their numbers are range-checked all the same.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// Where a document goes wrong: the key as a path ("controllers[0].drives[2].port",
/// or "(top level)") and the reason. An empty reason means no problem.
struct SchemaProblem {
  std::string key;
  std::string reason;
};

/// The first problem of a system document, if any.
SchemaProblem checkSystem(const nlohmann::json& system);

}  // namespace zt::vhost
