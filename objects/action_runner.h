// One way to run a change: print the action line, send the request, close
// the line with its outcome, raise the interface's error on a failure, and
// hand the output sink what the action changes as data, so a
// machine-readable report never reads it back out of the text.
//
//   runAction({.text = "Setting Write Cache Policy on " + path + " to [off] ... ",
//              .change = {"write_cache", AttributeValue::flag("off", false)}},
//             [&] { return mgmt_log_set_unit_write_cache(id, 0); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "objects/output_sink.h"
#include "shell/cli_error.h"

struct ActionLine {
  /// The line up to its outcome, as printed, its trailing blank included
  /// ("Setting Write Cache Policy on /c0/u1 to [off] ... ").
  std::string text;
  /// The setting the action changes and its new value; an empty key for
  /// an action that sets nothing (a rescan, a flush).
  ActionChange change = {};
  /// What a success prints in place of "Done." (a few lines read "Done"),
  /// and what follows the outcome.
  std::string_view doneWord = "Done.";
  std::string_view after = "\n";
  /// The rest of the line that prints only once the request has answered
  /// (" ... " after a rate, the value after a coercion factor's "[").
  std::string afterSend = {};
  /// A failure prints nothing more: the line stays open above the error
  /// (the lines whose text, or part of it, follows the request).
  bool failureLeavesLineOpen = false;
  /// What a dry run calls in place of `send`: the checks the request
  /// meets before it changes anything, made by an operation that stops
  /// short of the change in a dry run (unit creation's drive checks live
  /// in the interface). A refusal ends the line as a real failure would.
  std::function<int()> dryRunCheck = {};
};

/// Prints the line, calls `send` (an interface call answering 0 on
/// success), closes the line with "Done." or "Failed." and raises the
/// interface's error on a failure. A dry run does not call `send`: it
/// makes the line's `dryRunCheck`, if any, and closes with "(dry run)".
void runAction(const ActionLine& line, const std::function<int()>& send);

/// Prints the line, closes it with "Failed." and raises `error`: for the
/// actions whose value is judged after their line is printed.
[[noreturn]] void refuseAction(const ActionLine& line, CliError error);
