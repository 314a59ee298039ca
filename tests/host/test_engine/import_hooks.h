#pragma once

// Redirects a few of the program's imported system calls through logging stand-ins, so that the tests see
// what the host asks of the system (COM, console, message loop, title-bar attribute, window class).
void InstallImportHooks();

// Whether the engine's view controller is still running (for the message-loop hook's log line).
extern bool g_engineRunning;
