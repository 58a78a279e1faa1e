// How the module marks the functions it exports. On Windows the .def file
// names them (VESKIN also by ordinal); elsewhere they are the ones of
// default visibility (the version script, exports.map, keeps only them).
#pragma once

#if defined(_WIN32)
#define TOLMIRAN_EXPORT
#else
#define TOLMIRAN_EXPORT __attribute__((visibility("default")))
#endif
