// The version this command-line tool reports ("show ver", the diagnostic
// banner, the help summary).
#pragma once

inline constexpr const char kCliVersion[] = "2.00.11.022";
