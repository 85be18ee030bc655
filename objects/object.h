// The base of everything a command line can name by path.
#pragma once

#include <istream>

/// Each derived object keeps its own identity and children and builds its
/// own path text; the base holds nothing.
class Object {
 public:
  virtual ~Object();

  /// Executes one command. `words` is positioned after the object's path;
  /// the object reads the words it needs (`words >> word`), hands what it
  /// prints to the output sink (objects/output_sink.h) and raises
  /// ZT_Exception on error.
  virtual void handleCommand(std::istream& words) = 0;
};
