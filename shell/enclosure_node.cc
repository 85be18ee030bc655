/*
 * Defines the out-of-line destructor of the abstract enclosure base.
 */
#include "shell/enclosure_node.h"

EnclosureNode::~EnclosureNode() = default;
