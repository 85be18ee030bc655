// The focus: the current position in the object tree, a path text that
// completes relative command lines (new input style only).
#pragma once

#include <string>

/// Pure: `line` completed against `focus`. A line beginning with "/" is left
/// alone; "./rest" becomes focus + "/rest"; any other line becomes focus, a
/// blank and the line, so that its first word is the focus path.
std::string applyFocus(const std::string& line, const std::string& focus);

/// The root part of a focus: "//" + host, without the object path after it.
std::string focusRoot(const std::string& focus);

/// Where a "focus" command with `target` moves to.
struct FocusMove {
  std::string focus;
  /// True when the new focus must first resolve to an object.
  bool validate;
};

/// Pure: the move "focus `target`" makes from `focus`. "//host…" (host
/// compared without regard to case with `shortHost` and `fullHost`, else
/// error 54; "//" alone is error 44), ".." one level up (nothing at the root), "/" the
/// root, "/c…" and "/e…" below the root, a word without a leading "/" below
/// the focus; any other target beginning with "/" is error 44.
FocusMove planFocusMove(const std::string& target, const std::string& focus,
                        const std::string& shortHost, const std::string& fullHost);
