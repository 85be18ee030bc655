/*
 * Reads a unit's configuration tree out of a flat pre-order node array, in which each node's
 * children follow it in order, each spanning its own subtree. The shape comes only from child
 * counts: subtreeSize and children step over subtrees by index, and find turns a path of child
 * positions into an index. The type, status, stripe and progress answers are all looked up through
 * find and node(). node() returns null outside the nodes read and each recursion stops at
 * kMaxNodeDepth, so child counts that point past the array or chain deeply still end. RAID-6
 * marker nodes straight after a RAID-6 node are stepped over and never counted as children.
 */
#include "mgmt/unit_descriptor.h"

#include <algorithm>
#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

/// Configurations nest at most four levels below a controller; anything
/// deeper is a corrupt descriptor and is not followed.
constexpr int kMaxNodeDepth = 8;

// Statuses that mean a background task is running; percentAtDepth takes progress only from
// subunits in one of these.
bool isTaskStatus(int status) {
  return status == kUnitVerifying || status == kUnitInitializing || status == kUnitRebuilding;
}

// Drops the last level; callers only pass non-empty paths.
UnitPath parentOf(const UnitPath& path) {
  return UnitPath(path.begin(), path.end() - 1);
}

UnitPath childOf(const UnitPath& path, int index) {
  UnitPath child = path;
  child.push_back(index);
  return child;
}

}  // namespace

// Worked: (3900 - 4) / 20 = 194 nodes of 20 bytes, so a count of 195 or more is cut to 194. 8-byte
// nodes fit 487, and a size below 8 gives 0.
size_t boundedDescriptorNodeCount(uint32_t count, uint32_t nodeSize) {
  if (nodeSize < kDescriptorNodeMinimumBytes) return 0;
  const size_t fitting = (kDescriptorBufferBytes - kDescriptorTailBytes) / nodeSize;
  return std::min<size_t>(count, fitting);
}

UnitDescriptor UnitDescriptor::fromNodeArray(const uint8_t* bytes, size_t length, uint32_t count,
                                             uint32_t nodeSize) {
  UnitDescriptor descriptor;
  const size_t nodes = boundedDescriptorNodeCount(count, nodeSize);
  descriptor.nodes_.reserve(nodes);
  for (size_t i = 0; i < nodes; ++i) {
    DescriptorNode node;
    // Bytes the firmware did not supply stay 0xFF, so a missing type byte reads as 0xFF, no node.
    std::memset(&node, 0xFF, sizeof node);
    const size_t start = i * nodeSize;
    // Stops at the first node that starts past the data but keeps a partly read one: 30 bytes with
    // 20-byte nodes give node 0 whole and node 1 from 10 bytes.
    if (start >= length) break;
    // Nodes wider than 20 bytes have their extra bytes skipped, since the stride stays nodeSize.
    const size_t available = std::min<size_t>({nodeSize, sizeof node, length - start});
    std::memcpy(&node, bytes + start, available);
    descriptor.nodes_.push_back(node);
  }
  return descriptor;
}

UnitDescriptor UnitDescriptor::fromNodes(std::vector<DescriptorNode> nodes) {
  UnitDescriptor descriptor;
  descriptor.nodes_ = std::move(nodes);
  return descriptor;
}

// Also gives null for the -1 that find returns, which lets callers write node(find(path)) without
// a separate check.
const DescriptorNode* UnitDescriptor::node(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return nullptr;
  return &nodes_[index];
}

// Counts the node, any RAID-6 markers straight after it, and each child's subtree in turn,
// stopping when the array ends. Example: a RAID 10 root with two mirrors of two drives has mirrors
// spanning 3 each, so the root spans 1 + 3 + 3 = 7. Past kMaxNodeDepth a node counts as 1 whatever
// its child count.
int UnitDescriptor::subtreeSize(int index, int depth) const {
  const DescriptorNode* self = node(index);
  if (self == nullptr) return 0;
  if (depth > kMaxNodeDepth) return 1;
  int next = index + 1;
  if (self->type == kUnitRaid6)
    while (node(next) != nullptr && node(next)->type == kUnitRaid6Marker) ++next;
  for (int child = 0; child < self->childCount && node(next) != nullptr; ++child)
    next += std::max(1, subtreeSize(next, depth + 1));
  return next - index;
}

// Same walk as subtreeSize, recording where each child starts; fewer indexes than childCount come
// back when the array ends first.
std::vector<int> UnitDescriptor::children(int index) const {
  std::vector<int> result;
  const DescriptorNode* self = node(index);
  if (self == nullptr) return result;
  int next = index + 1;
  if (self->type == kUnitRaid6)
    while (node(next) != nullptr && node(next)->type == kUnitRaid6Marker) ++next;
  for (int child = 0; child < self->childCount && node(next) != nullptr; ++child) {
    result.push_back(next);
    next += std::max(1, subtreeSize(next, 1));
  }
  return result;
}

// A node without children is a leaf unless its type byte is 0xFF; RAID-6 markers are not reached
// because children skips them.
void UnitDescriptor::collectLeaves(int index, int depth, std::vector<int>* out) const {
  const DescriptorNode* self = node(index);
  if (self == nullptr || depth > kMaxNodeDepth) return;
  if (self->childCount == 0) {
    if (self->type != kUnitNoNode) out->push_back(index);
    return;
  }
  for (int child : children(index)) collectLeaves(child, depth + 1, out);
}

std::vector<int> UnitDescriptor::leaves(int index) const {
  std::vector<int> result;
  const DescriptorNode* self = node(index);
  if (self == nullptr) return result;
  // A single-drive unit is its own leaf.
  if (self->childCount == 0) {
    if (self->type != kUnitNoNode) result.push_back(index);
    return result;
  }
  // Leaves come back in array order, since children lists them in order.
  for (int child : children(index)) collectLeaves(child, 1, &result);
  return result;
}

// An empty path gives 0, the unit's root. Each level picks the child at that position, so {5} on a
// root with 2 children gives -1.
int UnitDescriptor::find(const UnitPath& path) const {
  if (nodes_.empty()) return -1;
  int current = 0;
  for (int level : path) {
    const std::vector<int> kids = children(current);
    if (level < 0 || static_cast<size_t>(level) >= kids.size()) return -1;
    current = kids[level];
  }
  return current;
}

// Only a type 0 node consults its first child: a mirror (1 or 2) makes it RAID 10 and a RAID 5
// makes it RAID 50. Anything else, or no child, keeps RAID 0.
int descriptorConfigType(const UnitDescriptor& descriptor, const UnitPath& path) {
  const DescriptorNode* self = descriptor.node(descriptor.find(path));
  if (self == nullptr) return -1;
  if (self->type != kUnitRaid0) return self->type;
  const DescriptorNode* first = descriptor.node(descriptor.find(childOf(path, 0)));
  if (first == nullptr) return kUnitRaid0;
  if (first->type == kUnitRaid1 || first->type == kUnitRaid1Mirror) return kUnitRaid10;
  if (first->type == kUnitRaid5) return kUnitRaid50;
  return kUnitRaid0;
}

int foldSubunitStatus(int working, int s, bool* stop) {
  // The lambda keeps the working status when it is already one of the listed, more severe values,
  // and otherwise takes the replacement. It captures working as passed in, before the undetermined
  // start below is replaced by s, and that replacement only shows in the ok case. Example:
  // rebuilding then degraded gives degraded, while inoperable then degraded stays inoperable.
  auto unlessOneOf = [working](std::initializer_list<int> keep, int replacement) {
    for (int value : keep)
      if (working == value) return working;
    return replacement;
  };
  if (working == kUnitUndetermined) working = s;
  switch (s) {
    case kUnitInoperable:
      return unlessOneOf({kUnitRecovery}, kUnitInoperable);
    case kUnitUndetermined:
    case kUnitDegraded:
      return unlessOneOf({kUnitInoperable, kUnitRecovery}, kUnitDegraded);
    case kUnitMigratingStatus:
      return unlessOneOf({kUnitInitializing, kUnitVerifying, kUnitRebuilding, kUnitDegraded,
                          kUnitInoperable, kUnitRecovery},
                         kUnitMigratingStatus);
    // Recovery outranks every other status, so the fold ends here.
    case kUnitRecovery:
      *stop = true;
      return kUnitRecovery;
    case kUnitRebuilding:
      return unlessOneOf({kUnitDegraded, kUnitInoperable, kUnitRecovery}, kUnitRebuilding);
    case kUnitInitializing:
      return unlessOneOf(
          {kUnitVerifying, kUnitRebuilding, kUnitDegraded, kUnitInoperable, kUnitRecovery},
          kUnitInitializing);
    case kUnitVerifying:
      return unlessOneOf({kUnitRebuilding, kUnitDegraded, kUnitInoperable, kUnitRecovery},
                         kUnitVerifying);
    case kUnitOk:
      return working;
    // An unlisted status yields undetermined (0x11) for this step.
    default:
      return kUnitUndetermined;
  }
}

namespace {

// Example: a degraded RAID 5 whose port byte is 1 marks its member at position 1 degraded even
// when that member reports ok, while position 0 stays ok. A member reporting 0 reads as degraded,
// and any other non-ok status is passed through.
int memberStatus(const UnitDescriptor& descriptor, const UnitPath& path,
                 const DescriptorNode& member) {
  if (member.status == kUnitInoperable) return kUnitDegraded;
  if (member.status != kUnitOk) return member.status;
  const UnitPath parentPath = parentOf(path);
  const DescriptorNode* parent = descriptor.node(descriptor.find(parentPath));
  if (parent == nullptr) return kUnitOk;
  // A RAID-6 member that reports itself ok is ok: the unit's redundancy
  // state is read from the components themselves.
  if (parent->type == kUnitRaid6) return kUnitOk;
  const int parentStatus = parent->status;
  if (parentStatus != kUnitDegraded && parentStatus != kUnitRebuilding &&
      parentStatus != kUnitRecovery && parentStatus != kUnitInoperable)
    return kUnitOk;
  return parent->port == path.back() ? kUnitDegraded : kUnitOk;
}

// Nested types fold their subunits' statuses in order, stopping early on recovery, and a drive
// below the root is judged by memberStatus. Anything else, including a drive that is itself the
// unit, reports its own status byte. A missing node or a 0xFF type gives undetermined.
int statusAtDepth(const UnitDescriptor& descriptor, const UnitPath& path, int depth) {
  const DescriptorNode* self = descriptor.node(descriptor.find(path));
  if (self == nullptr || self->type == kUnitNoNode) return kUnitUndetermined;
  if (depth > kMaxNodeDepth) return self->status;
  const int type = descriptorConfigType(descriptor, path);
  if (type == kUnitRaid10 || type == kUnitRaid50) {
    int working = kUnitUndetermined;
    const size_t subunits = descriptor.children(descriptor.find(path)).size();
    for (size_t i = 0; i < subunits; ++i) {
      bool stop = false;
      working = foldSubunitStatus(
          working, statusAtDepth(descriptor, childOf(path, static_cast<int>(i)), depth + 1), &stop);
      if (stop) break;
    }
    return working;
  }
  if (!path.empty() && self->type == kUnitDisk) return memberStatus(descriptor, path, *self);
  return self->status;
}

}  // namespace

int descriptorUnitStatus(const UnitDescriptor& descriptor, const UnitPath& path) {
  return statusAtDepth(descriptor, path, 0);
}

DescriptorAnswer descriptorStripeKilobytes(const UnitDescriptor& descriptor, const UnitPath& path) {
  const int type = descriptorConfigType(descriptor, path);
  if (!unitTypeHasStripe(type)) return {0, kApiInvalidStripeForConfig};
  const int index = descriptor.find(path);
  // A RAID 50 reads the stripe of its first subunit, which sits right after the root in pre-order:
  // a root code 5 with subunits of code 9 answers 256 KB, not 16.
  const DescriptorNode* node = descriptor.node(type == kUnitRaid50 ? index + 1 : index);
  if (node == nullptr) return {0, kApiInvalidStripeForConfig};
  return {stripeKilobytes(node->stripeCode), 0};
}

namespace {

DescriptorAnswer nodeProgress(const DescriptorNode* node) {
  if (node == nullptr || node->type == kUnitNoNode) return {0, kApiFailedPercentage};
  // Bit 15 is masked off, and anything above 1024 steps is refused. 512 gives 512 * 100 >> 10 =
  // 50, truncated.
  const uint32_t progress = node->progress & kProgressMask;
  if (progress > kProgressWhole) return {0, kApiFailedPercentage};
  return {(progress * 100) >> 10, 0};
}

// Plain types answer from their own node. Nested types average their subunits, and a subunit not
// running a task counts as 100: a rebuilding mirror at 256 steps (25) beside an ok one gives (25 +
// 100) / 2 = 62. The first subunit error is returned as is.
DescriptorAnswer percentAtDepth(const UnitDescriptor& descriptor, const UnitPath& path, int depth) {
  const int index = descriptor.find(path);
  const DescriptorNode* self = descriptor.node(index);
  const int type = descriptorConfigType(descriptor, path);
  switch (type) {
    case kUnitRaid0:
    case kUnitRaid1:
    case kUnitRaid1Mirror:
    case kUnitRaid5:
    case kUnitRaid6:
    case kUnitSingle:
    case kUnitSpare:
    case kUnitJbod:
    case kUnitMigrating:
      return nodeProgress(self);
    case kUnitRaid10:
    case kUnitRaid50: {
      if (depth > kMaxNodeDepth) return {0, kApiFailedPercentage};
      const size_t subunits = descriptor.children(index).size();
      // A nested unit the firmware lists without subunits has done nothing.
      if (subunits == 0) return {0, 0};
      uint32_t sum = 0;
      for (size_t i = 0; i < subunits; ++i) {
        const UnitPath sub = childOf(path, static_cast<int>(i));
        if (!isTaskStatus(statusAtDepth(descriptor, sub, depth + 1))) {
          sum += 100;
          continue;
        }
        const DescriptorAnswer part = percentAtDepth(descriptor, sub, depth + 1);
        if (part.apiError != 0) return part;
        sum += part.value;
      }
      return {sum / static_cast<uint32_t>(subunits), 0};
    }
    case kUnitDisk: {
      // A member of a RAID-6 unit reports its own progress.
      if (path.empty()) break;
      const DescriptorNode* parent = descriptor.node(descriptor.find(parentOf(path)));
      if (parent != nullptr && parent->type == kUnitRaid6) return nodeProgress(self);
      break;
    }
    default:
      break;
  }
  // A path that names no node gives kApiFailedPercentage; a known type without progress gives
  // kApiPercentageInvalidConfig.
  if (type == -1) return {0, kApiFailedPercentage};
  return {0, kApiPercentageInvalidConfig};
}

}  // namespace

DescriptorAnswer descriptorPercentComplete(const UnitDescriptor& descriptor, const UnitPath& path) {
  return percentAtDepth(descriptor, path, 0);
}

}  // namespace zt
