#pragma once

// Marks what the module's shared library shows to its callers: the entry points and the
// exception classes. Everything else is hidden (the library is built with -fvisibility=hidden
// and a linker version script).
#if defined(_WIN32)
#if defined(ORVIA_BUILDING_MODULE)
#define ORVIA_EXPORT __declspec(dllexport)
#else
#define ORVIA_EXPORT __declspec(dllimport)
#endif
#else
#define ORVIA_EXPORT __attribute__((visibility("default")))
#endif
