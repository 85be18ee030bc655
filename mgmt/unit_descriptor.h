// A unit's configuration descriptor (table 0x300+unit, indexes 9..11): the
// unit's configuration tree as firmware nodes in pre-order, and the rules
// that derive a unit's type, status, stripe and progress from it. Pure
// functions over bytes; the firmware's answer is untrusted, so every walk
// is bounded by the nodes actually read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {

/// The fields of a descriptor node that this system reads; the rest is
/// carried along.
struct DescriptorNode {
  uint8_t childCount;
  uint8_t type;        ///< UnitTypeCode; 0xFF = no node
  uint8_t stripeCode;  ///< stripe of 2^(c-1) KB
  uint8_t port;        ///< the drive's port, for a leaf
  uint8_t reserved4;
  uint8_t status;     ///< UnitStatusCode
  uint16_t progress;  ///< bits 0..14: the task's progress in 1/1024
  uint8_t rest[12];
};
static_assert(sizeof(DescriptorNode) == 20);
static_assert(offsetof(DescriptorNode, childCount) == 0);
static_assert(offsetof(DescriptorNode, type) == 1);
static_assert(offsetof(DescriptorNode, stripeCode) == 2);
static_assert(offsetof(DescriptorNode, port) == 3);
static_assert(offsetof(DescriptorNode, status) == 5);
static_assert(offsetof(DescriptorNode, progress) == 6);

/// Byte 4 of a node: bit 0 set while the node's background task is paused,
/// bit 1 set while the unit has never been initialized.
constexpr uint8_t kNodeTaskPausedBit = 0x01;
constexpr uint8_t kNodeNotInitializedBit = 0x02;

/// The buffer the node array is read into.
constexpr size_t kDescriptorBufferBytes = 3900;
/// Bytes after the last node that are set to 0xFF, so a walk that runs one
/// node past the end meets "no node".
constexpr size_t kDescriptorTailBytes = 4;
/// The node fields above lie in this many leading bytes.
constexpr size_t kDescriptorNodeMinimumBytes = 8;
constexpr uint16_t kProgressMask = 0x7FFF;
constexpr uint32_t kProgressWhole = 1024;

/// A percentage (0..100) in the node's 1/1024 steps. Rounded up, because the
/// node's progress is read back by truncating ((steps * 100) >> 10): rounding
/// down would show 35 percent as 34.
constexpr uint16_t progressStepsOf(uint32_t percent) {
  return static_cast<uint16_t>(percent >= 100 ? kProgressWhole
                                              : (percent * kProgressWhole + 99) / 100);
}

/// Number of nodes to read: the firmware's count, cut so that count × node
/// size and the 0xFF tail fit the descriptor buffer. 0 for a node size too
/// small to hold the fields.
size_t boundedDescriptorNodeCount(uint32_t count, uint32_t nodeSize);

/// Path of a unit or subunit below the unit's root node: the child index at
/// each level (id bytes 5, 6, 7 of the unit id up to its depth).
using UnitPath = std::vector<int>;

class UnitDescriptor {
 public:
  UnitDescriptor() = default;
  /// Parses `count` nodes of `nodeSize` bytes each from the node array (the
  /// bytes the firmware returned); count is bounded as above.
  static UnitDescriptor fromNodeArray(const uint8_t* bytes, size_t length, uint32_t count,
                                      uint32_t nodeSize);
  /// Descriptor built from whole nodes, for tests and the virtual firmware.
  static UnitDescriptor fromNodes(std::vector<DescriptorNode> nodes);

  size_t size() const { return nodes_.size(); }
  /// Null outside the nodes read.
  const DescriptorNode* node(int index) const;
  /// Index of the node at `path` (empty = the unit's root), or -1.
  int find(const UnitPath& path) const;
  /// Indexes of a node's children in order, RAID-6 markers skipped.
  std::vector<int> children(int index) const;
  /// Indexes of the drive nodes under a node, in pre-order.
  std::vector<int> leaves(int index) const;
  /// Nodes that a node spans with its subtree (itself included).
  int subtreeSize(int index) const { return subtreeSize(index, 0); }

 private:
  int subtreeSize(int index, int depth) const;
  void collectLeaves(int index, int depth, std::vector<int>* out) const;

  std::vector<DescriptorNode> nodes_;
};

/// The configuration type at `path`: the node's type byte; a 0 is refined
/// by the first child (1 or 2 gives RAID 10, 5 gives RAID 50). -1 when the
/// path names no node.
int descriptorConfigType(const UnitDescriptor& descriptor, const UnitPath& path);

/// The status at `path`, folding subunits of nested units together.
int descriptorUnitStatus(const UnitDescriptor& descriptor, const UnitPath& path);

/// Combines one subunit's status into the working status of a nested unit;
/// `stop` is set when the result can no longer change.
int foldSubunitStatus(int working, int subunitStatus, bool* stop);

/// Stripe size in KB at `path`, or the API error (0x3C) when the type has none.
struct DescriptorAnswer {
  uint32_t value;
  uint32_t apiError;  ///< 0 on success
};
DescriptorAnswer descriptorStripeKilobytes(const UnitDescriptor& descriptor, const UnitPath& path);

/// Percent complete (0..100) at `path`, or the API error (0x11, 0x37).
DescriptorAnswer descriptorPercentComplete(const UnitDescriptor& descriptor, const UnitPath& path);

}  // namespace zt
