// "/cN set autodetect=on|off disk=<list>|all": drive auto-detection of a
// controller's ports.
#pragma once

#include <istream>
#include <string>
#include <vector>

class Controller;

/// The ports of an auto-detect list such as "0:2-4:7", ascending: the drive
/// list's shape (error 143 otherwise), ranges whose end is below their start
/// add nothing, a range may not reach `portCount` or beyond and a last
/// single number may not pass 128 (error 143), a port given twice is error 8.
std::vector<int> parseAutoDetectPorts(const std::string& list, int portCount);

/// The "autodetect" word of "set" and the words after it.
void setAutoDetect(Controller& controller, const std::string& word, std::istream& words);
