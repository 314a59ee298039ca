#pragma once

#include <string>
#include <vector>

// Opens a console of the program's own and points the standard streams at it (for runs under a debugger).
void AttachDebugConsole();

// The command-line arguments after the program's name, in UTF-8, in order.
[[nodiscard]] std::vector<std::string> CommandLineArgumentsUtf8();

// UTF-16 to UTF-8; text that is not valid UTF-16 (or no text) gives an empty result.
[[nodiscard]] std::string WideToUtf8(const wchar_t* wide);
