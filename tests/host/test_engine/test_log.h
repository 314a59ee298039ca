#pragma once

#include <string>

#include <windows.h>

// One line per event, "<event> key=value ...", appended to the file named by KR_HOST_TEST_LOG.
void TestLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Hex of a byte string, "-" for none, so that empty and odd texts stay visible in the log.
std::string Hex(const std::string& bytes);
std::string Utf8(const wchar_t* wide);
// Value of an environment variable, empty when unset.
std::string Env(const char* name);

// The host's top-level window: the view's root once embedded, else the captioned window of this thread.
HWND HostWindow();
// "visible=<0|1>" of the host's top-level window ("visible=none" before it exists).
std::string Visibility();
