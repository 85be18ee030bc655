// What the examination of a drive or expander image says about the
// comparison of its version with the running one.
#pragma once

/// The line for comparison 1 (the image is newer), 2 (older) or 3 (the
/// same); null for any other value.
const char* imageComparisonText(int comparison);
